#pragma once

#include "engine/di/Container.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticEvent.h"

namespace Brenquil::ForLinks {

/// Opens the links of a text in the browser. The text must have links enabled and be a raycast target.
class OpenHyperlinks final : public Engine::Component,
                             public Engine::IPointerClickHandler,
                             public Engine::ISelectHandler {
public:
    Engine::Ref<Engine::Text> text;
    /// A click is reported when the first and the last of these are set.
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> buttonNameParam;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> windowNameParam;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hyperLinkClickEvent;

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnSelect(const Engine::PointerEvent& event) override;

private:
    void Inject(Engine::Container& container) override { device = &container.Get<Platform::Device>(); }

    Platform::Device* device = nullptr;
};
;

}  // namespace Brenquil::ForLinks
