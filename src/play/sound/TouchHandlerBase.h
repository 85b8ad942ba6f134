#pragma once

#include "content/settings/TriggerSettings.h"
#include "content/sounds/SoundsLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "play/touch/TouchInfo.h"

namespace Brenquil::VibrationPlugin::DI {
class TapticEngine;
}
class AutoPlayValue;
class FmodBundles;

/// What every trigger object's voice has: the fingers that are down, vibration and auto-play.
class TouchHandlerBase : public Engine::Component {
public:
    std::shared_ptr<AutoPlayValue> autoPlayEnabled;

    /// Changes the equaliser alone.
    void Init(const Eq& equaliser) { musicSettings = equaliser; }
    /// Switches auto-play off and takes on the trigger's sounds.
    virtual void InitWithTriggerSettings(const TriggerSettings& settings);
    void SetVibrationType(Brenquil::VibrationPlugin::VibrationType type) { vibrationType = type; }

protected:
    using EventInstance = Engine::Audio::EventInstance;

    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override { ClearAutoPlay(); }

    virtual void TouchManager_TouchBeganEvent(TouchInfo&) {}
    virtual void TouchManager_TouchMoveEvent(TouchInfo&) {}
    /// Also when the handler is disabled, or the app paused, under a finger.
    virtual void TouchManager_TouchEndedEvent(TouchInfo&) {}
    virtual void Touch_OnSpeedIncreased(TouchInfo&, bool /*isFast*/) {}
    virtual void Touch_OnScratchStateChanged(TouchInfo&, bool /*isScratch*/) {}
    virtual void Touch_OnTouchPhaseChanged(TouchInfo&, Engine::TouchPhase /*previous*/, Engine::TouchPhase /*phase*/) {}

    /// Sets the equaliser and, with a touch, the direction and the pressure.
    virtual void UpdateAudioValues(EventInstance instance, const TouchInfo* touch);

    /// A loop is heard while `value` is 1.
    static void SetDragLoopAudioSources(float value, EventInstance instance);
    bool IsAutoPlaying() const;
    /// Asking also starts the loading of a bank that is present but not loaded.
    bool IsBankReady() const;
    /// Empty when the bank has no such sound.
    std::string_view GetEventByType(TriggerAudioType type) const;
    bool IsAvailibleSoundWithTouchType(TriggerAudioType type) const;
    void PlayVibro() const;

private:
    void Follow(TouchInfo& touch);
    void LetGo(TouchInfo& touch);
    void LetGoOfAll();
    void AutoPlayEnabledOnOnValueUpdate(bool isOn);
    void ClearAutoPlay();

    /// Shared, so that a handler that becomes active under fingers can take them over.
    static inline std::vector<Engine::Ref<TouchInfo>> touches;

    Brenquil::VibrationPlugin::DI::TapticEngine* tapticEngine = nullptr;
    const SoundsLibrary* soundsLibrary = nullptr;
    FmodBundles* fmodBundles = nullptr;

    std::string soundBankName;
    std::vector<TouchAudioEventInfo> touchAudioEventInfos;
    Eq musicSettings;
    Brenquil::VibrationPlugin::VibrationType vibrationType{};
    EventInstance autoPlayEventInstance;
};
