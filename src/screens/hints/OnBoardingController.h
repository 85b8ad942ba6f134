/*
 * Declares the component that fades a touch hint in and out and sends one analytics event at each
 * end of its life.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "services/analytics/AnalyticEvent.h"

namespace Velmora::Scripts::GUI::Screens::GameScreen {

/// Invites the first touch of a toy, then leaves for good.
class OnBoardingController final : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> showWindowEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hideWindowEvent;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // Tied to destruction, which Leave brings about when its fade completes.
    void OnDestroy() override { hideWindowEvent->SendEvent(); }

    void OnTouched();
    Engine::Routine Leave();

    bool isComplete = false;
};

}  // namespace Velmora::Scripts::GUI::Screens::GameScreen
