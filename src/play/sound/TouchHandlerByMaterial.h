#pragma once

#include <array>

#include "play/sound/TouchHandlerBase.h"
#include "play/touch/TouchManager.h"

/// The sound of a material under fingers: a tap and a release, a loop per finger that crossfades between sliding and
/// scratching, and a swish for a fast swipe. All of it keeps quiet during auto-play.
class TouchHandlerByMaterial : public TouchHandlerBase {
public:
    void InitWithTriggerSettings(const TriggerSettings& settings) override;

protected:
    void OnDestroy() override;
    void TouchManager_TouchBeganEvent(TouchInfo& touch) override;
    void TouchManager_TouchMoveEvent(TouchInfo& touch) override;
    void TouchManager_TouchEndedEvent(TouchInfo& touch) override;
    void Touch_OnSpeedIncreased(TouchInfo& touch, bool isFast) override;
    void Touch_OnScratchStateChanged(TouchInfo& touch, bool isScratch) override;
    void Touch_OnTouchPhaseChanged(TouchInfo& touch, Engine::TouchPhase previous, Engine::TouchPhase phase) override;

private:
    /// Reused by each finger that gets the id. A sound that the bank lacks is an invalid instance.
    struct FingerSounds {
        EventInstance shortSwipe, slowSwipe, scratch;
    };

    /// Makes the fingers' sounds the first time that it finds the bank ready.
    bool IsBankLoaded();
    bool ShouldSound() { return !IsAutoPlaying() && IsBankLoaded(); }
    void FillPool(EventInstance FingerSounds::*sound, TriggerAudioType type, std::string_view description);
    void EmptyPools();
    void PlayOneShot(TriggerAudioType type, const TouchInfo& touch);
    void UpdateLoops(const TouchInfo& touch);
    void Crossfade(const TouchInfo& touch);

    std::array<FingerSounds, TouchManager::MAX_TOUCHES> fingers;
    bool arePoolsFilled = false;
};
