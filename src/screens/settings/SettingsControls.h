#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "services/analytics/AnalyticEvent.h"

namespace Brenquil::Analytics::PrivacyPolicy {
class PrivacyPolicyModule;
struct LinkCollector;
}  // namespace Brenquil::Analytics::PrivacyPolicy

namespace Brenquil::VibrationPlugin::DI {
class TapticEngine;
}

/// What every settings view has: the consent and vibration switches, and the links to the legal pages.
/// It keeps no state of its own, so a change made in one view shows in the others.
class SettingsControls {
public:
    using AnalyticEvent = std::shared_ptr<Tessavo::Analytics::AnalyticEvent>;

    struct Link {
        Engine::Ref<Engine::Button> button;
        AnalyticEvent clickEvent;  ///< Optional.
    };

    struct Switch {
        Engine::Ref<Engine::Slider> slider;
        Engine::Ref<Engine::SceneObject> row;
        /// Both or neither. The parameter is 1 for on and 0 for off.
        AnalyticEvent stateEvent;
        std::shared_ptr<Tessavo::Analytics::AnalyticEventFloatParam> stateParam;
    };

    Link termsAndConditions;
    Link privacyPolicy;
    Link license;
    Switch userInfo;
    Switch vibrations;

    /// For a tap on a switch, before the switch itself hears of it. Each flips the setting and leaves the slider on the
    /// old state, from where the switch then moves it.
    void SwitchTapticActivity();
    void UnableToCollectPersonalInfoButton_OnClick();

protected:
    /// Takes the services, and has the link buttons call for as long as `view` lives.
    void Connect(Engine::Container& container, const Engine::Tracked* view);
    void CheckSliderValues();
    /// Hides the vibration switch on a device that cannot vibrate.
    void CheckVibro();

private:
    Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule* privacyPolicyModule = nullptr;
    const Brenquil::VibrationPlugin::DI::TapticEngine* tapticEngine = nullptr;
};
