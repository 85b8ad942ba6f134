/*
 * Declares the controller that offers the partner links and withdraws them after use.
 */
#pragma once

#include "engine/di/Container.h"
#include "platform/device/Device.h"
#include "screens/widgets/IAvailable.h"
#include "services/analytics/AnalyticEvent.h"

namespace Engine {
class Button;
}

/// Links to a partner's photo app, shown beside the photo slime until one has been used.
class CrosspromoViewController final : public IAvailable {
public:
    std::vector<Engine::Ref<Engine::Button>> linkButtons;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> showWindowEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hideWindowEvent;

    // Depends on stored statistics alone, so it can be asked without an instance.
    static bool IsNeedShow();

    // A request to show is ignored once the links have been used up.
    void ChangeAvailability(bool isAvailable) override;
    void OpenAppLink();

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;

    // The number of taps at which the links go away: a count of 0 shows them, 1 does not.
    static constexpr int INTERACTION_NUMBER = 1;

    void OnEnable() override;
    void OnDisable() override;
};
