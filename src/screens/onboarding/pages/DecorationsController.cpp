/*
 * Times the entrance of the background ornaments. Reaching the second page starts one routine,
 * which sets off the pearls, the stars and the particles in turn.
 */
#include "screens/onboarding/pages/DecorationsController.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace OnBoarding {

void DecorationAnimator::Start() {
    // Hidden by scale, so that each can grow from nothing.
    for (const DecoartionInfo& info : decoartionInfos) info.decorationRectTransform->SetLocalScale(Engine::Vec3(0));
}

Engine::Routine DecorationAnimator::Appear() {
    for (const DecoartionInfo& info : decoartionInfos) {
        // The growth is not awaited. With 0.3 s to grow and at most 0.2 s between starts,
        // neighbours overlap.
        Engine::Tween::Scale(*info.decorationRectTransform, info.endScale, timeToAppearDecoration);
        co_await Engine::Seconds(Engine::Random::Range(minTimeBetweenTwoDecorations, maxTimeBetweenTwoDecorations));
    }
}

void DecorationsController::ActivateDecorations() {
    if (!std::exchange(isActivated, true)) StartRoutine(Decorate());
}

void DecorationsController::ActivateParticles() {
    for (const auto& particles : particleSystems) particles->Play();
}

Engine::Routine DecorationsController::Decorate() {
    // Spawning returns at once, so the delays count from start to start: by default 0.34 s, 0.64 s
    // and 0.94 s.
    co_await Engine::Seconds(startDelay);
    pearlsAnimator->SpawnDecorations();
    co_await Engine::Seconds(delayBetweenPearlsAndStars);
    starsAnimator->SpawnDecorations();
    co_await Engine::Seconds(delayBetweenStarsAndParticles);
    ActivateParticles();
}

void BackgroundController::ApplyNewStep(OnBoardingStep step) {
    if (step == OnBoardingStep::SecondScreen) Object().Get<DecorationsController>()->ActivateDecorations();
}

}  // namespace OnBoarding
