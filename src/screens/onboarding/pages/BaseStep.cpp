/*
 * Gives a page its camera and its size, and on entering and leaving sends the matching analytics
 * event. Overrides call these base versions first to keep that reporting.
 */
#include "screens/onboarding/pages/BaseStep.h"

#include "app/preferences/StatisticsManager.h"
#include "screens/onboarding/OnBoardingAudioController.h"
#include "screens/onboarding/paging/CanvasSizeSetter.h"

namespace OnBoarding {

void BaseStep::Init(Engine::RectTransform& parentRectTransform, Engine::Ref<Engine::Camera> camera) {
    guiCamera = std::move(camera);
    // Reuses a size setter that the page already carries, so two never drive the same rectangle.
    Object().GetOrAdd<CanvasSizeSetter>().Init(parentRectTransform);
}

void BaseStep::ActivatePage() {
    SendAnalyticEventHelper::SendEventImmediately(showOnBoardingStepEvent);
    PlayMusic();
}

void BaseStep::DeactivatePage() {
    SendAnalyticEventHelper::SendEventImmediately(hideOnBoardingStepEvent);
}

void BaseStep::PlayMusic() {
    // The sound needs both the global switch and a controller on the page.
    if (StatisticsManager::IsSoundForOnBoardingEnabled && onBoardingAudioController) {
        onBoardingAudioController->PlaySound(stepSound);
    }
}

}  // namespace OnBoarding
