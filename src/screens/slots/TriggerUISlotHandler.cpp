/*
 * Offers a tapped slot's trigger through OnNewItemClick, and moves the selection only when the
 * answer is yes.
 */
#include "screens/slots/TriggerUISlotHandler.h"

void TriggerUISlotHandler::HandleClickOnSlot(TriggerUISlot& scrollSlot) {
    const TriggerRecord trigger = scrollSlot.GetTriggerSettings();
    const auto onAnswer = [this, trigger, slot = Engine::Ref<TriggerUISlot>(scrollSlot)](bool isSelected) {
        // The answer may come after the slot has been given another trigger.
        if (isSelected && slot && slot->GetTriggerSettings() == trigger) SelectSlot(*slot, false);
    };
    OnNewItemClick(trigger, {this, onAnswer});
}

bool TriggerUISlotHandler::SelectSlot(TriggerUISlot& slot, bool isImmediate) {
    // The id alone is not enough: when selectedSlotId was set but no slot is active yet, the slot
    // must still be selected.
    if (activeSlot && selectedSlotId == slot.Id()) return false;
    if (activeSlot) activeSlot->Deselect(isImmediate);
    slot.Select(isImmediate);
    activeSlot = slot;
    selectedSlotId = slot.Id();
    return true;
}
