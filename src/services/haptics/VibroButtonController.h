/*
 * Declares the switch's scene references, its two icons and the analytics objects that a click
 * uses. The controller reads these public fields without setting them, so they must be filled
 * before the component is enabled.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticEvent.h"

namespace Engine {
class Button;
class Image;
struct Sprite;
}  // namespace Engine
namespace Brenquil::VibrationPlugin::DI {
class TapticEngine;
}

/// The vibration switch, which hides itself on a device that cannot vibrate.
class VibroButtonController final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> switchVibroButton;
    Engine::Ref<Engine::Image> switchVibroButtonImage;
    std::shared_ptr<Engine::Sprite> onVibroSprite;
    std::shared_ptr<Engine::Sprite> offVibroSprite;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> vibrationSwitchButtonClickEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> vibrationStateEventParam;

private:
    // Values of the event's parameter, not text for the user.
    static constexpr const char* ON_STATE_KEY = "on";
    static constexpr const char* OFF_STATE_KEY = "off";

    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    void ShowState();

    // Borrowed, and null until Inject runs; OnEnable checks it before use.
    Brenquil::VibrationPlugin::DI::TapticEngine* tapticEngine = nullptr;
};
