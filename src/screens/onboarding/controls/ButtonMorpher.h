#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/onboarding/pages/BaseStep.h"

namespace OnBoarding {

/// The words on the Next button.
class TextContainer final : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Text> nextText;

    void SetState(ControlElementsState state, float timeToMorph);
};

/// The Next button, which eases into the look that a page asks for.
class ButtonMorpher final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> targetButton;
    Engine::Ref<TextContainer> tartgetTextContainer;
    Engine::Vec2 startSize{0};
    Engine::Vec2 startPosition{0};  ///< Of the words.

    Engine::Callback<> OnButtonClick;

    void MorphButton(ControlElementsState state, float time);
    void MorphToNext(float time);

private:
    void OnEnable() override;
    void OnDisable() override { targetButton->onClick.Remove(this); }

    Engine::Tween sizeTweener;
    Engine::Tween positionTweener;
};

}  // namespace OnBoarding
