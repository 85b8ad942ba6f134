/*
 * Flips the stored vibration setting on a click, reports the new state, then redraws the icon from
 * it. Inject must supply the engine before OnEnable, or the button is hidden.
 */
#include "services/haptics/VibroButtonController.h"

#include "app/preferences/StatisticsManager.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/haptics/TapticEngine.h"

void VibroButtonController::Inject(Engine::Container& container) {
    tapticEngine = container.Find<Brenquil::VibrationPlugin::DI::TapticEngine>();
}

void VibroButtonController::OnEnable() {
    switchVibroButton->onClick.Add(this, &VibroButtonController::OnClick);
    if (tapticEngine && tapticEngine->IsNeedTapticOnDevice()) return ShowState();
    switchVibroButton->Object().SetActive(false);
}

void VibroButtonController::OnDisable() {
    if (switchVibroButton) switchVibroButton->onClick.Remove(this);
}

void VibroButtonController::OnClick() {
    StatisticsManager::SetIsTapticEnabled(!StatisticsManager::IsTapticEnabled());
    // Read after the switch, so the event carries the new state: a click while on sends "off".
    vibrationStateEventParam->Value = StatisticsManager::IsTapticEnabled() ? ON_STATE_KEY : OFF_STATE_KEY;
    vibrationSwitchButtonClickEvent->SendEvent();
    ShowState();
}

void VibroButtonController::ShowState() {
    // Reads the stored setting afresh, so OnEnable also shows a change made elsewhere.
    switchVibroButtonImage->SetSprite(StatisticsManager::IsTapticEnabled() ? onVibroSprite : offVibroSprite);
}
