/*
 * Eases the button's size and the position of its words to the start look, and fades the words in
 * for the Base state.
 */
#include "screens/onboarding/controls/ButtonMorpher.h"

namespace OnBoarding {

using Engine::RectTransform;
using Engine::Tween;

void TextContainer::SetState(ControlElementsState state, float timeToMorph) {
    if (state == ControlElementsState::Base) Tween::Fade(*nextText, 1, timeToMorph).SetEase(Engine::Ease::InExpo);
}

void ButtonMorpher::OnEnable() {
    MorphToNext(0);
    // The lambda reads OnButtonClick at the click, so a callback assigned later still works.
    targetButton->onClick.Add(this, [this] { OnButtonClick(); });
}

void ButtonMorpher::MorphButton(ControlElementsState state, float time) {
    MorphToNext(time);
    tartgetTextContainer->SetState(state, time);
}

void ButtonMorpher::MorphToNext(float time) {
    // Otherwise an earlier, unfinished morph would pull against the new one.
    sizeTweener.Kill();
    positionTweener.Kill();
    sizeTweener =
        Tween::To(targetButton->GetRect(), &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, startSize, time);
    positionTweener = Tween::AnchorPos(tartgetTextContainer->GetRect(), startPosition, time);
}

}  // namespace OnBoarding
