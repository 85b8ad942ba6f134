/*
 * Backs the switches and links that the settings views share. `Connect` has to run first, since it
 * stores the services that the other methods read and wires the link buttons. A tap flips the
 * stored setting, then adjusts the slider and sends the state event, while the check methods copy
 * the stored values to the controls.
 */
#include "screens/settings/SettingsControls.h"

#include "app/preferences/StatisticsManager.h"
#include "engine/di/Container.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"
#include "screens/popups/NativePopupController.h"
#include "services/consent/LinkCollector.h"
#include "services/consent/PrivacyPolicyModule.h"
#include "services/haptics/TapticEngine.h"

using namespace Brenquil::Analytics::PrivacyPolicy;

namespace {

void CovertSliderState(const SettingsControls::Switch& control, bool isOn) {
    if (control.slider) control.slider->SetValue(isOn ? 1 : 0);
}

// Takes the new state. For a setting just turned on, the slider is put at 0 while the event
// reports 1.
void ShowFlip(const SettingsControls::Switch& control, bool isOnNow) {
    CovertSliderState(control, !isOnNow);
    if (!control.stateEvent) return;
    control.stateParam->Value = isOnNow ? 1 : 0;
    control.stateEvent->SendEventImmediately();
}

void ConnectLink(const SettingsControls::Link& link, const Engine::Tracked* view, Platform::Device& device,
                 const std::string& address) {
    // The address and the event are copied into the handler because the collected links are a
    // local of `Connect`, gone by the time of a click. The device is held by reference and must
    // outlive the handler.
    link.button->onClick.Add(view, [&device, address, event = link.clickEvent] {
        device.opener->Open(address);
        if (event) event->SendEvent();
    });
}

}  // namespace

void SettingsControls::SwitchTapticActivity() {
    StatisticsManager::SetIsTapticEnabled(!StatisticsManager::IsTapticEnabled());
    ShowFlip(vibrations, StatisticsManager::IsTapticEnabled());
}

void SettingsControls::UnableToCollectPersonalInfoButton_OnClick() {
    const auto saved = privacyPolicyModule->SetIsToAcceptPrivacyPolicy(!privacyPolicyModule->IsToAcceptPrivacyPolicy());
    // The state is read back from the module instead of being assumed from the request, so the
    // slider and the event follow what the module holds even when saving failed.
    ShowFlip(userInfo, privacyPolicyModule->IsToAcceptPrivacyPolicy());
    if (!saved) NativePopupController::ShowNotSaved("Settings/analytics_not_saved", saved);
}

void SettingsControls::Connect(Engine::Container& container, const Engine::Tracked* view) {
    // The scenes with a settings view bind a consent module of their own, since with the analytics module switched off
    // the app's context has neither the consent nor the links.
    privacyPolicyModule = &container.Get<PrivacyPolicyModule>();
    const LinkCollector* boundLinks = container.Find<LinkCollector>();
    // Links bound in the container take precedence, and those from the settings are the fallback.
    const LinkCollector appLinks = boundLinks ? *boundLinks : *LinkCollector::FromSettings();

    // May be null, in which case `CheckVibro` leaves the vibration row as it is.
    tapticEngine = container.Find<Brenquil::VibrationPlugin::DI::TapticEngine>();
    auto& device = container.Get<Platform::Device>();
    ConnectLink(termsAndConditions, view, device, appLinks.TermsAndConditionsLink());
    ConnectLink(privacyPolicy, view, device, appLinks.PrivacyPolicyLink());
    ConnectLink(license, view, device, appLinks.LicenseLink());
}

// Sets the sliders without flipping a setting or sending an event. A switch that has no slider is
// skipped.
void SettingsControls::CheckSliderValues() {
    CovertSliderState(userInfo, privacyPolicyModule->IsToAcceptPrivacyPolicy());
    CovertSliderState(vibrations, StatisticsManager::IsTapticEnabled());
}

void SettingsControls::CheckVibro() {
    if (tapticEngine && vibrations.row) vibrations.row->SetActive(tapticEngine->IsNeedTapticOnDevice());
}
