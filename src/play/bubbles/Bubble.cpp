/*
 * Runs a bubble as a small state machine: each change goes through SetBubbleState, which starts
 * what the new state needs. A touch leads to Transition, the finished swell starts a random wait,
 * and the wait ends in Deflated. A touch has to be reported again before each Update, or the
 * bubble goes back to Inflated.
 */
#include "play/bubbles/Bubble.h"

#include "engine/core/RandomPick.h"
#include "engine/scene/Transform.h"
#include "play/sound/TouchSound.h"

using namespace Engine;

namespace Trigger2DEffects::BubbleWrap {

void BubbleAudioHandler::PlayGapSound(const TouchInfo* touch) const {
    const auto sound = Audio::EventInstance::Create(gapSoundEvent);
    if (touch) FollowTouch(sound, *touch);
    sound.Start();
    sound.Release();
}

void Bubble::Init(TapticEngine& haptics) {
    // The state starts as None, so on a new bubble the change below is a real one and Inflate
    // runs.
    SetupTapticEngine(haptics);
    ReturnToInflated();
}

void Bubble::ReactForTouch(TouchInfo& touch) {
    if (bubbleState == BubbleState::Deflated) return;
    currentActingTouch = touch;
    isTouchOverBubble = true;
    PrepareToGap();
}

void Bubble::TryToReturnInflatedState() {
    // Reading the flag also clears it, so one touch holds the bubble for one Update.
    if (bubbleState == BubbleState::Transition && !std::exchange(isTouchOverBubble, false)) {
        ReturnToInflated();
    }
}

void Bubble::SetBubbleState(BubbleState state) {
    // A repeated touch in Transition ends here, so it doesn't restart the swell.
    if (std::exchange(bubbleState, state) == state) return;
    switch (state) {
        case BubbleState::Inflated: return Inflate();
        case BubbleState::Transition: return Swell();
        case BubbleState::Deflated: return Pop();
        case BubbleState::None: return;
    }
}

void Bubble::Inflate() {
    bubbleSpriteRenderer->sprite = Random::PickOr(inflatedSprites);
    bubbleSpriteRenderer->GetTransform().SetLocalEulerAngles(Vec3(0));
    scaleTweener = Tween::Scale(GetTransform(), 1, timeToScaleUp);
}

/// Neither this tween nor its pop is called off when the finger leaves, so rubbing a bubble also pops it.
void Bubble::Swell() {
    scaleTweener = Tween::Scale(GetTransform(), scaleMultiplierBeforeGap, timeToScaleUp).OnComplete(this, [this] {
        StartRoutine(PopIfStillPressed());
    });
}

Routine Bubble::PopIfStillPressed() {
    co_await Seconds(Random::Range(0.0f, timeToGapWithoutForce));
    // The bubble may have gone back to Inflated during the wait.
    if (bubbleState == BubbleState::Transition) Gap();
}

void Bubble::Pop() {
    // A running tween would overwrite the scale set next.
    scaleTweener.Kill();
    GetTransform().SetLocalScale(Vec3(1));
    bubbleSpriteRenderer->sprite = Random::PickOr(deflatedSprites);
    bubbleSpriteRenderer->GetTransform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    bubbleAudioHandler.PlayGapSound(currentActingTouch.Get());
    tapticEngine->PlayVibration(vibrationType);
}

}  // namespace Trigger2DEffects::BubbleWrap
