/*
 * Fades in a hint image on a touch of the play surface once the stored material count is high
 * enough, and fades it out when the create button is clicked. That click also stores a flag, after
 * which touches no longer bring the hint up.
 */
#include "screens/hints/CreateSlimeImageHintController.h"

#include "app/preferences/StatisticsManager.h"
#include "play/touch/TouchInGameDetector.h"
#include "screens/game/TriggersInGameScreen.h"

using Velmora::Scripts::Touches::TouchInGameDetector;

namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void CreateSlimeImageHintController::OnEnable() {
    TouchInGameDetector::InGameSurfaceTouchedEvent.Add(this, &CreateSlimeImageHintController::OnSurfaceTouched);
    TriggersInGameScreen::OnCreateTriggerButtonClick.Add(this, &CreateSlimeImageHintController::OnCreateButtonClick);
}

void CreateSlimeImageHintController::OnDisable() {
    TouchInGameDetector::InGameSurfaceTouchedEvent.Remove(this);
    TriggersInGameScreen::OnCreateTriggerButtonClick.Remove(this);
}

void CreateSlimeImageHintController::OnSurfaceTouched() {
    // FadeTo sets blocksRaycasts at once, so it serves as the shown flag and further touches do
    // not restart the fade.
    if (canvasGroup->blocksRaycasts || StatisticsManager::IsCreateSlimeImageHintShowed()) return;
    if (StatisticsManager::MaterialsCountSinceSecondSessionStart() > countOfTriggerChangesToShowHint) FadeTo(true);
}

void CreateSlimeImageHintController::OnCreateButtonClick() {
    FadeTo(false).OnComplete(this, [this] { Object().SetActive(false); });
    StatisticsManager::SetIsCreateSlimeImageHintShowed(true);
}

Engine::Tween& CreateSlimeImageHintController::FadeTo(bool isShown) {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = isShown;
    // Ends a fade still under way, so that two tweens do not drive the same alpha.
    fade.Kill();
    return fade = Engine::Tween::Fade(*canvasGroup, isShown ? 1 : 0, FADE_SECONDS);
}
