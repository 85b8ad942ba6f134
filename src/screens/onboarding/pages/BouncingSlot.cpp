/*
 * Runs the pop-in, the tap bounce and the tap report of a slot. A tap passes the drag lock, is
 * reported under the name the subclass gives, then bounces and reaches the subclass through
 * OnTapped.
 */
#include "screens/onboarding/pages/BouncingSlot.h"

#include "screens/onboarding/paging/EventSenderThroghCanvases.h"

namespace OnBoarding {

using Engine::Tween;

void BouncingSlot::OnEnable() {
    UiComponent::OnEnable();
    button->onClick.Add(this, &BouncingSlot::Button_OnClick);
    // These events are static, so a drag relayed by any sender locks every enabled slot, not just
    // the one under the finger.
    EventSenderThroghCanvases::OnSubCanvasBeginDrag.Add(this, [this](const auto&) { isClickLocked = true; });
    EventSenderThroghCanvases::OnSubCanvasEndDrag.Add(this, [this](const auto&) { isClickLocked = false; });
}

void BouncingSlot::OnDisable() {
    UiComponent::OnDisable();
    button->onClick.Remove(this);
    EventSenderThroghCanvases::OnSubCanvasBeginDrag.Remove(this);
    EventSenderThroghCanvases::OnSubCanvasEndDrag.Remove(this);
}

void BouncingSlot::AnimateAppearing() {
    Tween::Scale(GetTransform(), startScale, animationSettings.timeToAppear)
        .SetEase(animationSettings.appearingAnimationCurve)
        .OnComplete(this, [this] { OnSlotAppearingAnimationFinish.Raise(orderNumber); });
}

void BouncingSlot::AnimateBounce() {
    clickBounceTweener.Kill();
    // Taken from the resting scale, not the present one, so quick taps don't add up: 1 * 1.3 stays
    // 1.3.
    const float scale = startScale * animationSettings.clickBounceScaleMultiplier;
    clickBounceTweener = Tween::Scale(GetTransform(), scale, animationSettings.timeToClickBounce)
                             .SetEase(animationSettings.bounceAnimationCurve)
                             .OnKill(this, [this] { GetTransform().SetLocalScale(Engine::Vec3(startScale)); });
}

void BouncingSlot::Button_OnClick() {
    if (isClickLocked) return;
    // Must be set before the send, which is immediate.
    buttonNameParam->Value = ButtonName();
    SendAnalyticEventHelper::SendEventImmediately(clickButtonEvent);
    AnimateBounce();
    OnTapped();
}

}  // namespace OnBoarding
