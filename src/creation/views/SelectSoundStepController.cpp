/*
 * Lists the sounds whose bundles pass the check, and keeps the button's text, the slime's sound
 * and the recorded choice in step with the one selected. Awake builds the list before it calls
 * Clear, which falls back on the first entry.
 */
#include "creation/views/SelectSoundStepController.h"

#include "engine/di/Container.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void SelectSoundStepController::Inject(Container& container) {
    SlimeCreationBaseStep::Inject(container);
    soundsLibrary = &container.Get<SoundsLibrary>();
    bundlesManager = &container.Get<Tessavo::BundlesSystem::BundlesManager>();
}

void SelectSoundStepController::Awake() {
    for (const SoundItem& item : soundsLibrary->soundItems) {
        if (!bundlesManager->IsBundleExistAndValid(item.soundBank)) continue;
        SelectSound& sound = Instantiate(prefab, *parent);
        // The last argument compares addresses, so it is true just for the library's first item;
        // this needs the loop to run by reference.
        sound.Initialization(item.soundBank, *popupToggleGroup, category, &item == &soundsLibrary->soundItems.front());
        sound.SelectSoundEvent.Add(this, &SelectSoundStepController::OnSoundSelected);
        sounds.emplace_back(sound);
    }
    setButton->onClick.Add(this, [this] { TogglePopup(true); });
    for (const auto& button : closeButtons) button->onClick.Add(this, [this] { TogglePopup(false); });
    Clear();
}

void SelectSoundStepController::Clear() {
    SlimeCreationBaseStep::Clear();
    slimeCreationController->ClearAudio();
    // With no sound listed the audio is still cleared, but the button keeps its text.
    if (sounds.empty()) return;
    buttonText->SetTerm(sounds.front()->soundText->Term());
    sounds.front()->toggleButton->SetIsOn(true);
}

void SelectSoundStepController::OnSoundSelected(SelectSound& sound) {
    slimeCreationController->UpdateSound(sound.SoundBank());
    buttonText->SetTerm(sound.soundText->Term());
    choices.CountTry();
    // Records the text that the button shows, so the term must be set first.
    choices.Chosen() = buttonText->GetText();
    TogglePopup(false);
}

void SelectSoundStepController::TogglePopup(bool isOpen) {
    // Opening an open list or closing a closed one does nothing, so no second show or hide event
    // is sent.
    if (popup->ActiveSelf() == isOpen) return;
    popup->SetActive(isOpen);
    (isOpen ? showSoundListAnalyticEvent : hideSoundListAnalyticEvent)->SendEvent();
}

}  // namespace Velmora::Scripts::SlimeCreation::View
