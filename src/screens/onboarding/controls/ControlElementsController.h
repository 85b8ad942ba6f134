/*
 * Declares the bottom panel, which owns the dots it instantiates and forwards to the button, and
 * the controller above it, which remembers the last state so that it can tell when a morph is
 * needed.
 */
#pragma once

#include "screens/onboarding/controls/ButtonMorpher.h"
#include "screens/onboarding/controls/Paginator.h"

namespace OnBoarding {

/// The page dots and the Next button.
class BottomControlPanel final : public Engine::UiComponent {
public:
    Engine::Ref<ButtonMorpher> buttonMorpher;
    Engine::Template<Paginator> paginatorTemplate;
    Engine::Ref<Engine::RectTransform> paginatorParentRectTransform;

    Engine::Callback<> OnButtonClick;

    void MorphButton(ControlElementsState state, float time) { buttonMorpher->MorphButton(state, time); }
    // FirstScreen has the value 1 and so picks dot 0. None gives -1, which the paginator treats as
    // a page without a dot.
    void ChangePaginatorState(OnBoardingStep step) { paginator->Select(int(step) - 1); }
    void SwitchEventSendersState(bool enabled);

private:
    void Awake() override;

    Engine::Ref<Paginator> paginator;
};

/// Keeps the bottom panel in step with the page that is nearest.
class ControlElementsController final : public Engine::Component {
public:
    Engine::Ref<BottomControlPanel> bottomControlPanel;
    Engine::Ref<Engine::RectTransform> parentForBottomControls;
    float timeBetweenStates = 0.4f;

    Engine::Callback<ControlElementsState> OnControllButtonClick;

    void ApplyNewStep(OnBoardingStep step, ControlElementsState state);

private:
    void OnEnable() override;

    // None until the first step arrives, so a first step that asks for Base does morph the button.
    ControlElementsState controlElementsState = ControlElementsState::None;
};

}  // namespace OnBoarding
