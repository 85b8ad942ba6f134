/*
 * Shows a hint when the screen starts and takes it away after the first touch of the play surface.
 * The touch starts a routine that waits, stores completion, fades the hint out and destroys the
 * object.
 */
#include "screens/hints/OnBoardingController.h"

#include "app/preferences/StatisticsManager.h"
#include "engine/tween/Tween.h"
#include "play/touch/TouchInGameDetector.h"

using namespace Engine;

namespace Velmora::Scripts::GUI::Screens::GameScreen {
namespace {

constexpr float FADE_SECONDS = 0.4f;
/// Lets the first stroke play out under the hint.
constexpr float LINGER_SECONDS = 1;

}  // namespace

void OnBoardingController::OnEnable() {
    Touches::TouchInGameDetector::InGameSurfaceTouchedEvent.Add(this, &OnBoardingController::OnTouched);
}

void OnBoardingController::Start() {
    showWindowEvent->SendEvent();
    Tween::Fade(*canvasGroup, 1, FADE_SECONDS);
}

void OnBoardingController::OnDisable() {
    Touches::TouchInGameDetector::InGameSurfaceTouchedEvent.Remove(this);
}

void OnBoardingController::OnTouched() {
    // The exchange returns the old value, so the first touch starts Leave and later ones find true
    // and do nothing.
    if (!std::exchange(isComplete, true)) StartRoutine(Leave());
}

Routine OnBoardingController::Leave() {
    co_await Seconds(LINGER_SECONDS);
    // Stored before the fade, so completion does not depend on the fade reaching its end.
    StatisticsManager::SetIsFingerOnBoardingCompleted(true);
    Tween::Fade(*canvasGroup, 0, FADE_SECONDS).OnComplete(this, [this] { Destroy(Object()); });
}

}  // namespace Velmora::Scripts::GUI::Screens::GameScreen
