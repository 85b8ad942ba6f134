/*
 * Plays onboarding sounds from one bank, at once if the bank is loaded and nothing is queued, and
 * through a queue otherwise. `WaitForBank` loads the bank and hands over to `PlayQueue`, which
 * drains `soundsQueue`. A new sound stops the one before it, as both paths end in `PlayAudio` and
 * share `audioInstance`.
 */
#include "screens/onboarding/OnBoardingAudioController.h"

#include "content/bundles/FmodBundles.h"
#include "engine/di/Container.h"

void OnBoardingAudioController::Inject(Engine::Container& container) {
    fmodBundles = &container.Get<FmodBundles>();
}

void OnBoardingAudioController::PlaySound(const std::string& soundName) {
    // A sound asked for while the object is inactive is dropped, not queued.
    if (!Object().ActiveInHierarchy()) return;
    const bool isReady = fmodBundles->IsInit() && fmodBundles->HasBankLoaded(bankName);
    if (isReady && soundsQueue.empty()) return PlayAudio(soundName);

    soundsQueue.push_back(soundName);
    if (isReady) return PlaySoundsList();
    StartRoutine(WaitForBank());
}

void OnBoardingAudioController::PlayAudio(const std::string& path) {
    audioInstance.Stop(Engine::Audio::StopMode::AllowFadeOut);
    audioInstance.Release();
    audioInstance = Engine::Audio::EventInstance::Create(path);
    audioInstance.Start();
}

void OnBoardingAudioController::PlaySoundsList() {
    // Several waits can end here, one for each sound that came too early, but a single routine
    // drains the queue.
    if (!playingSounds.IsRunning()) playingSounds = StartRoutine(PlayQueue());
}

Engine::Routine OnBoardingAudioController::PlayQueue() {
    while (!soundsQueue.empty()) {
        PlayAudio(soundsQueue.front());
        soundsQueue.pop_front();
        // Counts from the start of a sound, not its end: with a delay of 2, three sounds start at
        // about 0, 2 and 4 seconds.
        co_await Engine::Seconds(soundsDelay);
    }
}

Engine::Routine OnBoardingAudioController::WaitForBank() {
    while (!fmodBundles->IsInit()) co_await Engine::EndOfFrame();
    fmodBundles->LoadBankFromBundles(bankName);
    while (!fmodBundles->HasBankLoaded(bankName)) co_await Engine::EndOfFrame();
    PlaySoundsList();
}
