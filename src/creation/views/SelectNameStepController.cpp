/*
 * Takes the slime's name from the input field and passes it to the creation controller. Clear sets
 * the field, the placeholder and the recorded choice to one default name, and OnSelected relies on
 * the field and placeholder matching to tell that nothing has been typed.
 */
#include "creation/views/SelectNameStepController.h"

using namespace Engine;

namespace Velmora::Scripts::SlimeCreation::View {

void SelectNameStepController::OnEnable() {
    SlimeCreationBaseStep::OnEnable();
    // Follows the base call, which resets the choices, so that the default name is recorded after
    // the reset.
    Clear();
    inputFieldTriggerName->onSelect.Add(this, &SelectNameStepController::OnSelected);
    inputFieldTriggerName->onSubmit.Add(this, &SelectNameStepController::OnNamed);
    inputFieldTriggerName->onDeselect.Add(this, &SelectNameStepController::OnNamed);
}

void SelectNameStepController::OnDisable() {
    InputField& field = *inputFieldTriggerName;
    for (auto* event : {&field.onSelect, &field.onSubmit, &field.onDeselect}) event->Remove(this);
    SlimeCreationBaseStep::OnDisable();
}

void SelectNameStepController::Clear() {
    const std::string name = slimeCreationController->ClearTriggerName();
    inputFieldTriggerName->SetText(name);
    placeholder->SetText(name);
    choices.Chosen() = name;
}

/// Typing replaces the default name, which shows on as the placeholder.
void SelectNameStepController::OnSelected(const std::string& text) {
    // A name that differs from the default stays in the field for editing.
    if (text == placeholder->GetText()) inputFieldTriggerName->SetText("");
}

// Serves both submit and deselect, so one name may come twice; the record is overwritten, not
// added to.
void SelectNameStepController::OnNamed(const std::string& name) {
    choices.Chosen() = name;
    slimeCreationController->UpdatePlayerName(name);
}

}  // namespace Velmora::Scripts::SlimeCreation::View
