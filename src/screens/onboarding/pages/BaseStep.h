#pragma once

#include "engine/ui/UiComponent.h"
#include "services/analytics/AnalyticEvent.h"

class OnBoardingAudioController;

namespace Engine {
class Camera;
}

namespace OnBoarding {

/// A page's dot is the one numbered its value less one.
enum class OnBoardingStep { None, FirstScreen, SecondScreen, ThirdScreen };
enum class ControlElementsState { None, Base };

/// A page of the onboarding.
class BaseStep : public Engine::UiComponent {
public:
    OnBoardingStep onBoardingStepType = OnBoardingStep::None;
    ControlElementsState controlElementsState = ControlElementsState::Base;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> showOnBoardingStepEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> hideOnBoardingStepEvent;
    std::string stepSound;
    Engine::Ref<OnBoardingAudioController> onBoardingAudioController;  ///< Empty for a silent page.

    void Init(Engine::RectTransform& parentRectTransform, Engine::Ref<Engine::Camera> camera);
    const Engine::Ref<Engine::Camera>& GuiCamera() const { return guiCamera; }

    virtual void ActivatePage();
    virtual void DeactivatePage();
    void PlayMusic();

private:
    Engine::Ref<Engine::Camera> guiCamera;
};

}  // namespace OnBoarding
