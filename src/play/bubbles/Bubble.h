#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "play/touch/TouchInfo.h"
#include "services/haptics/TapticEngine.h"

namespace Trigger2DEffects::BubbleWrap {

enum class BubbleState { None, Inflated, Transition, Deflated };

/// Sits beside a bubble's collider, and passes on the touches that land there.
class BubbleCollisionHandler final : public Engine::Component {
public:
    Engine::Event<TouchInfo&> OnNeedGapBubbleEvent;

    void ReactForTouch(TouchInfo& touch) const { OnNeedGapBubbleEvent.Raise(touch); }
};

struct BubbleAudioHandler {
    std::string gapSoundEvent;

    void PlayGapSound(const TouchInfo* touch) const;
};

/// Swells under a finger, and pops if the finger stays.
class Bubble final : public Engine::Component {
public:
    using TapticEngine = Brenquil::VibrationPlugin::DI::TapticEngine;

    Engine::Ref<Engine::SpriteRenderer> bubbleSpriteRenderer;
    Engine::Ref<BubbleCollisionHandler> bubbleCollisionHandler;
    std::vector<std::shared_ptr<Engine::Sprite>> inflatedSprites;
    std::vector<std::shared_ptr<Engine::Sprite>> deflatedSprites;
    float scaleMultiplierBeforeGap = 1.1f;
    float timeToScaleUp = 0.3f;
    float timeToGapWithoutForce = 0.66f;  ///< The longest that a swollen bubble holds out.
    BubbleAudioHandler bubbleAudioHandler;
    Brenquil::VibrationPlugin::VibrationType vibrationType = Brenquil::VibrationPlugin::VibrationType::Selection;

    void Init(TapticEngine& haptics);
    void SetupTapticEngine(TapticEngine& haptics) { tapticEngine = haptics; }
    void ReactForTouch(TouchInfo& touch);
    BubbleState GetBubbleState() const { return bubbleState; }
    void SetBubbleState(BubbleState state);
    void PrepareToGap() { SetBubbleState(BubbleState::Transition); }
    void Gap() { SetBubbleState(BubbleState::Deflated); }
    void ReturnToInflated() { SetBubbleState(BubbleState::Inflated); }
    void Refresh() { ReturnToInflated(); }
    /// Shrinks back unless a finger has reached it since the last call.
    void TryToReturnInflatedState();
    /// Its whole width, in world units.
    float BubbleRadius() const { return bubbleSpriteRenderer->Size().x; }

private:
    void OnEnable() override { bubbleCollisionHandler->OnNeedGapBubbleEvent.Add(this, &Bubble::ReactForTouch); }
    void OnDisable() override { bubbleCollisionHandler->OnNeedGapBubbleEvent.Remove(this); }
    void Update() override { TryToReturnInflatedState(); }

    void Inflate();
    void Swell();
    void Pop();
    Engine::Routine PopIfStillPressed();

    Engine::Ref<TapticEngine> tapticEngine;
    BubbleState bubbleState = BubbleState::None;
    Engine::Ref<TouchInfo> currentActingTouch;
    Engine::Tween scaleTweener;
    bool isTouchOverBubble = false;
};

}  // namespace Trigger2DEffects::BubbleWrap
