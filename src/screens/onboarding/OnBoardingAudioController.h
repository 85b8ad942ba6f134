#pragma once

#include <deque>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

class FmodBundles;

/// Plays one page's sound at a time. Sounds that are asked for before the bank has loaded wait their turn.
class OnBoardingAudioController final : public Engine::Component {
public:
    std::string bankName;
    float soundsDelay = 0;  ///< Seconds between two sounds that have waited.

    void PlaySound(const std::string& soundName);

private:
    void Inject(Engine::Container& container) override;
    void OnDestroy() override { audioInstance.Release(); }

    void PlayAudio(const std::string& path);
    void PlaySoundsList();
    Engine::Routine PlayQueue();
    Engine::Routine WaitForBank();

    FmodBundles* fmodBundles = nullptr;
    Engine::Audio::EventInstance audioInstance;
    std::deque<std::string> soundsQueue;
    Engine::RoutineHandle playingSounds;
};
