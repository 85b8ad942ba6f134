/*
 * Turns the switch and the slider into one vibration type for the slime. The slider picks from
 * PATTERNS by position, and the switch turned off gives None.
 */
#include "creation/views/SelectVibrationStepController.h"

#include "engine/text/Localization.h"
#include "platform/device/Vibration.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {
namespace {

using enum Brenquil::VibrationPlugin::VibrationType;

// The order matters: notch n of the slider plays entry n - 1, so moving an entry changes what a
// notch does.
constexpr std::array PATTERNS{Standard,
                              Alert,
                              Peek,
                              Pop,
                              Cancel,
                              TryAgain,
                              Failed,
                              NotificationSuccess,
                              NotificationWarning,
                              NotificationError,
                              ImpactLight,
                              ImpactMedium,
                              ImpactHeavy,
                              Selection};
// A pattern added or removed without changing PATTERN_COUNT, the slider's upper end, stops the
// build.
static_assert(PATTERNS.size() == SelectVibrationStepController::PATTERN_COUNT);

}  // namespace

void SelectVibrationStepController::OnEnable() {
    vibrationSlider->onValueChanged.Add(this, &SelectVibrationStepController::OnSliderChanged);
    toggleIsOnVibro->ChangeState.Add(this, &SelectVibrationStepController::OnSwitched);
    // The parameter is an integer, so it holds 1 for on and 0 for off.
    enabledVibrationsValueParam->Value = toggleIsOnVibro->IsOn();
    ShowLabel();
}

void SelectVibrationStepController::OnDisable() {
    vibrationSlider->onValueChanged.Remove(this);
    toggleIsOnVibro->ChangeState.Remove(this);
}

void SelectVibrationStepController::OnSliderChanged(float value) {
    ShowLabel();
    // Value 1 gives entry 0, Standard, and 14 gives entry 13, Selection. The cast drops any
    // fraction, and at() throws if the slider leaves its range.
    slimeCreationController->ChangeVibration(toggleIsOnVibro->IsOn() ? PATTERNS.at(int(value) - 1) : None);
}

void SelectVibrationStepController::OnSwitched(bool isOn) {
    slimeCreationController->ChangeVibration(isOn ? Standard : None);
    enabledVibrationsValueParam->Value = isOn;
    switchVibrationsClickEvent->SendEvent();
}

void SelectVibrationStepController::ShowLabel() {
    // The label shows the notch's number, counted from 1, not the index into PATTERNS.
    vibroTypeLabel->SetText(Localization::Format("Slime creation/vibration_pattern", int(vibrationSlider->Value())));
}

void SelectVibrationStepController::Clear() {
    SlimeCreationBaseStep::Clear();
    // The switch goes first, because OnSliderChanged reads it and would pass None while it is off.
    toggleIsOnVibro->SetSliderState(true);
    vibrationSlider->SetValue(1);
}

}  // namespace Velmora::Scripts::SlimeCreation::View
