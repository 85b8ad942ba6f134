#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/onboarding/pages/BaseStep.h"

/// A page whose contents fade in when it becomes current, and out when it is left.
class OnBoardingStep final : public OnBoarding::BaseStep {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float duration = 0.4f;
    float delay = 0.2f;

    void ActivatePage() override {
        BaseStep::ActivatePage();
        FadeTo(1).SetDelay(delay);
    }

    void DeactivatePage() override {
        BaseStep::DeactivatePage();
        FadeTo(0);
    }

private:
    Engine::Tween& FadeTo(float alpha) {
        fade.Kill();
        return fade = Engine::Tween::Fade(*canvasGroup, alpha, duration);
    }

    Engine::Tween fade;
};
