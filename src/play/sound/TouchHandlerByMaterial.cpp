/*
 * Gives each finger id three prepared sounds, while taps and releases are made anew as one-shots.
 * The prepared ones need a ready bank, so the began, move and speed hooks go through IsBankLoaded,
 * which fills the pools late if need be. During a stroke both loops run side by side, and
 * Crossfade picks the one that is heard through its drag parameter. Auto-play mutes the loops but
 * does not keep them from being stopped.
 */
#include "play/sound/TouchHandlerByMaterial.h"

#include "engine/core/Log.h"
#include "play/sound/TouchSound.h"

using namespace Engine;
using Audio::StopMode;

namespace {

// Leaves a sound in any other state alone, so that calls on every move do not restart a loop.
void StartIfStopped(Audio::EventInstance sound) {
    if (sound.GetPlaybackState() == Audio::PlaybackState::Stopped) sound.Start();
}

}  // namespace

void TouchHandlerByMaterial::InitWithTriggerSettings(const TriggerSettings& settings) {
    TouchHandlerBase::InitWithTriggerSettings(settings);
    // Emptied after the base has taken on the new bank and before the refill: with the flag still
    // set, IsBankLoaded would keep the old bank's sounds.
    EmptyPools();
    IsBankLoaded();
}

void TouchHandlerByMaterial::OnDestroy() {
    TouchHandlerBase::OnDestroy();
    EmptyPools();
}

bool TouchHandlerByMaterial::IsBankLoaded() {
    if (arePoolsFilled || !IsBankReady()) return arePoolsFilled;
    FillPool(&FingerSounds::shortSwipe, TriggerAudioType::FastSwipe, "short swipe");
    FillPool(&FingerSounds::slowSwipe, TriggerAudioType::SlowSwipe, "slow swipe");
    FillPool(&FingerSounds::scratch, TriggerAudioType::Scratch, "short scratch");
    arePoolsFilled = true;
    return true;
}

void TouchHandlerByMaterial::FillPool(EventInstance FingerSounds::*sound, TriggerAudioType type,
                                      std::string_view description) {
    const std::string_view path = GetEventByType(type);
    // A type that the bank does not list is no error; only a listed one with an empty path is
    // logged.
    if (path.empty() && IsAvailibleSoundWithTouchType(type)) Log::Error("Can't find path to {}", description);
    for (FingerSounds& finger : fingers) finger.*sound = EventInstance::Create(path);
}

void TouchHandlerByMaterial::EmptyPools() {
    for (const FingerSounds& finger : fingers) {
        for (const EventInstance sound : {finger.shortSwipe, finger.slowSwipe, finger.scratch}) {
            sound.Stop(StopMode::Immediate);
            sound.Release();
        }
    }
    arePoolsFilled = false;
}

void TouchHandlerByMaterial::TouchManager_TouchBeganEvent(TouchInfo& touch) {
    if (IsAutoPlaying()) return;
    if (IsBankLoaded()) {
        // A new finger is in phase Began, which sets both loops' drag to 0 and so clears what the
        // last finger with this id left behind.
        UpdateLoops(touch);
        PlayOneShot(TriggerAudioType::Tap, touch);
    }
    PlayVibro();
}

void TouchHandlerByMaterial::TouchManager_TouchMoveEvent(TouchInfo& touch) {
    if (IsAutoPlaying()) return;
    if (IsBankLoaded()) {
        UpdateLoops(touch);
        // Both are started, whichever is heard, so that a change to scratching only has to move a
        // parameter.
        StartIfStopped(fingers[touch.id].slowSwipe);
        StartIfStopped(fingers[touch.id].scratch);
    }
    PlayVibro();
}

/// Even during auto-play, which may have begun while this finger was sounding.
void TouchHandlerByMaterial::TouchManager_TouchEndedEvent(TouchInfo& touch) {
    fingers[touch.id].slowSwipe.Stop(StopMode::AllowFadeOut);
    fingers[touch.id].scratch.Stop(StopMode::AllowFadeOut);
}

void TouchHandlerByMaterial::Touch_OnSpeedIncreased(TouchInfo& touch, bool isFast) {
    if (!isFast || !ShouldSound()) return;
    UpdateAudioValues(fingers[touch.id].shortSwipe, &touch);
    StartIfStopped(fingers[touch.id].shortSwipe);
}

void TouchHandlerByMaterial::Touch_OnScratchStateChanged(TouchInfo& touch, bool) {
    // The touch stores its new state before it raises the event, so Crossfade can read it from
    // there.
    Crossfade(touch);
}

void TouchHandlerByMaterial::Touch_OnTouchPhaseChanged(TouchInfo& touch, TouchPhase, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return Crossfade(touch);
    // The release sounds here and not in the ended hook, which also runs when a pause or disabling
    // lets go of a finger that is still down.
    if (ShouldSound()) PlayOneShot(TriggerAudioType::Up, touch);
}

void TouchHandlerByMaterial::PlayOneShot(TriggerAudioType type, const TouchInfo& touch) {
    const EventInstance sound = EventInstance::Create(GetEventByType(type));
    UpdateAudioValues(sound, &touch);
    sound.Start();
    // A released instance still plays to its end and is freed after that.
    sound.Release();
}

void TouchHandlerByMaterial::UpdateLoops(const TouchInfo& touch) {
    UpdateAudioValues(fingers[touch.id].slowSwipe, &touch);
    UpdateAudioValues(fingers[touch.id].scratch, &touch);
    Crossfade(touch);  // The bank may have arrived, or the trigger changed, in the middle of this stroke.
}

void TouchHandlerByMaterial::Crossfade(const TouchInfo& touch) {
    if (touch.Phase() == TouchPhase::Ended) return;  // The loops fade out as they stand.
    const FingerSounds& finger = fingers[touch.id];
    const bool moving = touch.Phase() == TouchPhase::Moved && !IsAutoPlaying();
    // A bank without a scratch sound keeps the sliding loop audible while the finger scratches.
    const bool scratching = touch.IsScratched() && finger.scratch.IsValid();
    SetDragLoopAudioSources(moving && scratching, finger.scratch);
    SetDragLoopAudioSources(moving && !scratching, finger.slowSwipe);
}
