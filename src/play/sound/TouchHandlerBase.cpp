/*
 * Keeps the fingers that are down in one list shared by the handlers, links an enabled handler to
 * each finger's events and runs the auto-play loop. Touches go through Follow and LetGo, which
 * pair the per-finger subscriptions with the began and ended hooks that subclasses override. The
 * auto-play switch drives its loop through its change event, and Update tries again while the
 * sound is missing. Inject has to run before the trigger settings arrive, because these are looked
 * up in the injected library.
 */
#include "play/sound/TouchHandlerBase.h"

#include "app/preferences/StatisticsManager.h"
#include "content/bundles/FmodBundles.h"
#include "engine/core/Application.h"
#include "engine/di/Container.h"
#include "play/sound/AutoPlayValue.h"
#include "play/sound/TouchSound.h"
#include "play/touch/TouchManager.h"
#include "services/haptics/TapticEngine.h"

using namespace Engine;

namespace {

constexpr float AUTO_PLAY_PRESSURE = 50;
// Direction is a finger's place across the screen from 0 to 1, so auto-play sounds from the
// middle.
constexpr float CENTRE = 0.5f;

}  // namespace

void TouchHandlerBase::Inject(Container& container) {
    tapticEngine = &container.Get<Brenquil::VibrationPlugin::DI::TapticEngine>();
    soundsLibrary = &container.Get<SoundsLibrary>();
    fmodBundles = &container.Get<FmodBundles>();
}

void TouchHandlerBase::InitWithTriggerSettings(const TriggerSettings& settings) {
    // The old loop goes before the new bank comes in, because the next switch-on reuses an
    // instance that is still valid.
    autoPlayEnabled->SetValue(false);
    ClearAutoPlay();
    soundBankName = settings.soundBank;
    // An unknown bank gets the default sounds, so it is the default bank that must be loaded.
    const bool isMeantToSound = !soundBankName.empty() || settings.triggerType == TriggerType::User3DTrigger;
    if (isMeantToSound) soundsLibrary->ValidationBank(soundBankName);
    touchAudioEventInfos = soundsLibrary->GetAudioEventInfosByBankName(soundBankName);
    vibrationType = settings.vibrationType;
    musicSettings = settings.musicSettings;
}

void TouchHandlerBase::OnEnable() {
    autoPlayEnabled->OnValueUpdate.Add(this, &TouchHandlerBase::AutoPlayEnabledOnOnValueUpdate);
    Application::PauseChanged.Add(this, [this](bool paused) {
        if (paused) LetGoOfAll();
    });
    TouchManager::TouchBeganEvent.Add(this, [this](TouchInfo& touch) {
        Follow(touch);
        // Several enabled handlers can hear of the same touch, and only the first may add it to
        // the shared list.
        if (!std::ranges::count(touches, Ref<TouchInfo>(touch))) touches.emplace_back(touch);
    });
    TouchManager::TouchMoveEvent.Add(this, &TouchHandlerBase::TouchManager_TouchMoveEvent);
    TouchManager::TouchEndedEvent.Add(this, [this](TouchInfo& touch) {
        LetGo(touch);
        std::erase(touches, &touch);
    });
    // Touches that ended while no handler was enabled to erase them are null references by now.
    std::erase(touches, nullptr);
    for (const auto& touch : touches) Follow(*touch);
}

void TouchHandlerBase::OnDisable() {
    // Switched off while still subscribed, because it is this handler's own listener that pauses
    // the loop.
    autoPlayEnabled->SetValue(false);
    autoPlayEnabled->OnValueUpdate.Remove(this);
    Application::PauseChanged.Remove(this);
    TouchManager::Unsubscribe(this);
    LetGoOfAll();
}

void TouchHandlerBase::Update() {
    if (!IsAutoPlaying()) return;
    if (!autoPlayEventInstance.IsValid())
        AutoPlayEnabledOnOnValueUpdate(true);  // It was switched on before its bank had loaded.
    PlayVibro();
}

void TouchHandlerBase::Follow(TouchInfo& touch) {
    touch.OnScratchStateChanged.Add(this, &TouchHandlerBase::Touch_OnScratchStateChanged);
    touch.OnTouchPhaseChanged.Add(this, &TouchHandlerBase::Touch_OnTouchPhaseChanged);
    touch.OnSpeedIncreased.Add(this, &TouchHandlerBase::Touch_OnSpeedIncreased);
    TouchManager_TouchBeganEvent(touch);
}

// On an ordinary end the manager has already set the phase to Ended, so the phase hook has run by
// now; on a pause or disabling the finger is let go without it.
void TouchHandlerBase::LetGo(TouchInfo& touch) {
    touch.OnScratchStateChanged.Remove(this);
    touch.OnTouchPhaseChanged.Remove(this);
    touch.OnSpeedIncreased.Remove(this);
    TouchManager_TouchEndedEvent(touch);
}

// The touches stay in the list for other handlers and for OnEnable to take over. A finger lifted
// after a pause thus reaches the ended hook twice, and overrides must bear that.
void TouchHandlerBase::LetGoOfAll() {
    std::erase(touches, nullptr);
    for (const auto& touch : touches) LetGo(*touch);
}

void TouchHandlerBase::AutoPlayEnabledOnOnValueUpdate(bool isOn) {
    // If the bank is not ready, the calls below go to an invalid instance and Update comes back
    // here in the next frame.
    if (isOn && !autoPlayEventInstance.IsValid() && IsBankReady()) {
        autoPlayEventInstance = EventInstance::Create(GetEventByType(TriggerAudioType::AutoPlay));
    }
    const EventInstance sound = autoPlayEventInstance;
    sound.SetPaused(!isOn);
    if (!isOn) return;
    SetDragLoopAudioSources(1, sound);
    sound.SetParameter(ParamsNames::PRESSURE, AUTO_PLAY_PRESSURE);
    sound.SetParameter(ParamsNames::DIRECTION, CENTRE);
    // Without a touch, the pressure and direction just set are kept.
    UpdateAudioValues(sound, nullptr);
    // A loop that was merely paused is not stopped, so it goes on from where it was.
    if (sound.GetPlaybackState() == Audio::PlaybackState::Stopped) sound.Start();
}

void TouchHandlerBase::ClearAutoPlay() {
    autoPlayEventInstance.Stop(Audio::StopMode::Immediate);
    autoPlayEventInstance.Release();
}

void TouchHandlerBase::UpdateAudioValues(EventInstance instance, const TouchInfo* touch) {
    if (touch) FollowTouch(instance, *touch);
    instance.SetParameter(ParamsNames::LOW, float(musicSettings.low));
    instance.SetParameter(ParamsNames::MID, float(musicSettings.mid));
    instance.SetParameter(ParamsNames::HIGH, float(musicSettings.high));
}

void TouchHandlerBase::SetDragLoopAudioSources(float value, EventInstance instance) {
    instance.SetParameter(ParamsNames::ISDRAG, value);
}

bool TouchHandlerBase::IsAutoPlaying() const {
    return autoPlayEnabled->Value();
}

bool TouchHandlerBase::IsBankReady() const {
    return fmodBundles->IsBankReadyForUse(soundBankName);
}

std::string_view TouchHandlerBase::GetEventByType(TriggerAudioType type) const {
    // If the bank lists several sounds of one type, the first is taken.
    const auto info = std::ranges::find(touchAudioEventInfos, type, &TouchAudioEventInfo::touchType);
    return info == touchAudioEventInfos.end() ? std::string_view() : info->eventName;
}

bool TouchHandlerBase::IsAvailibleSoundWithTouchType(TriggerAudioType type) const {
    return std::ranges::count(touchAudioEventInfos, type, &TouchAudioEventInfo::touchType) > 0;
}

void TouchHandlerBase::PlayVibro() const {
    // The device is asked first: that is a field, while the switch is a preference to be looked up.
    if (tapticEngine->IsNeedTapticOnDevice() && StatisticsManager::IsTapticEnabled()) {
        tapticEngine->PlayVibration(vibrationType);
    }
}
