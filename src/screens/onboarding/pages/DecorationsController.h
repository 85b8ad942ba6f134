#pragma once

#include "engine/ui/ParticleSystem.h"
#include "screens/onboarding/pages/BaseStep.h"

namespace OnBoarding {

struct DecoartionInfo {
    Engine::Ref<Engine::RectTransform> decorationRectTransform;
    float endScale = 1;
};

/// A group of ornaments that pop in one after another.
class DecorationAnimator final : public Engine::Component {
public:
    std::vector<DecoartionInfo> decoartionInfos;
    float timeToAppearDecoration = 0.3f;
    float minTimeBetweenTwoDecorations = 0.05f;
    float maxTimeBetweenTwoDecorations = 0.2f;

    void SpawnDecorations() { StartRoutine(Appear()); }

private:
    void Start() override;
    Engine::Routine Appear();
};

/// Brings in the pearls, then the stars, then the sparkles.
class DecorationsController final : public Engine::Component {
public:
    Engine::Ref<DecorationAnimator> pearlsAnimator;
    Engine::Ref<DecorationAnimator> starsAnimator;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    float startDelay = 0.34f;
    float delayBetweenPearlsAndStars = 0.3f;
    float delayBetweenStarsAndParticles = 0.3f;

    /// The first time only.
    void ActivateDecorations();
    void ActivateParticles();

private:
    Engine::Routine Decorate();

    bool isActivated = false;
};

/// Starts the decorations of its object when the second page is reached.
class BackgroundController final : public Engine::Component {
public:
    void ApplyNewStep(OnBoardingStep step);
};

}  // namespace OnBoarding
