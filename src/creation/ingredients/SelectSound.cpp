/*
 * Fills a row with its bank's name and reports when the row is switched on.
 */
#include "creation/ingredients/SelectSound.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void SelectSound::Initialization(const std::string& bank, ToggleGroup& group, const std::string& category, bool isOn) {
    soundBank = bank;
    Object().name = bank + "_sound";
    soundText->SetTerm(category + "/" + bank);
    toggleButton->SetGroup(&group);
    toggleButton->SetIsOn(isOn);
    // Added after the initial state is set, so that filling the list does not count as a click.
    toggleButton->onValueChanged.Add(this, &SelectSound::OnToggled);
}

void SelectSound::OnToggled(bool isOn) {
    // A row that is switched off also gets here, and is not a choice.
    if (!isOn) return;
    soundNameParam->Value = "SlimeCreationSoundList_" + soundBank;
    soundClickEvent->SendEvent();
    SelectSoundEvent.Raise(*this);
}

}  // namespace Velmora::Scripts::SlimeCreation::View
