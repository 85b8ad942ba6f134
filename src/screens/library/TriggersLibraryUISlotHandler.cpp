/*
 * Shows one column in a pool of slots that grows to the longest column seen. `Init` fills the
 * first `shownCount` slots and reports if one holds `selectedSlotId`. `Select` and `Deselect` then
 * change the mark without a refill.
 */
#include "screens/library/TriggersLibraryUISlotHandler.h"

#include <span>

#include "engine/ui/Layout.h"

using namespace Engine;

namespace {

constexpr float SELECTED_SCALE = 1.2f;

}  // namespace

void TriggersLibraryUISlotHandler::Init(const Info& info) {
    // After a refill the old slot may show another trigger, so `Deselect` must not reach it.
    activeSlot = nullptr;
    shownCount = info.triggerUISettings.size();
    while (triggerUISlots.size() < shownCount) {
        triggerUISlots.emplace_back(Instantiate(slotTemplate, Object()));
        triggerUISlots.back()->OnScrollSlotClicked = {this, &TriggersLibraryUISlotHandler::HandleClickOnSlot};
    }
    for (size_t index = 0; index < triggerUISlots.size(); ++index) {
        TriggersLibraryTriggerUISlot& slot = *triggerUISlots[index];
        // After a column of 7, one of 3 hides four slots.
        slot.SetVisibleContent(index < shownCount);
        if (index >= shownCount) continue;
        slot.Init(info.triggerUISettings[index], SELECTED_SCALE);
        if (slot.Id() == selectedSlotId) RegisterAsSelected(slot);
    }
    Layout::MarkDirty(RectTransform::Of(Object()));
}

void TriggersLibraryUISlotHandler::Select(const std::string& id) {
    // Hidden slots are not filled again and may keep the id of an earlier column, so they are left
    // out of the search.
    for (const auto& slot : std::span(triggerUISlots).first(shownCount)) {
        if (slot->Id() == id) SelectSlot(*slot, false);
    }
}

void TriggersLibraryUISlotHandler::Deselect(bool isImmediate) {
    if (const auto slot = std::exchange(activeSlot, {})) slot->Deselect(isImmediate);
}

void TriggersLibraryUISlotHandler::RegisterAsSelected(TriggersLibraryTriggerUISlot& slot) {
    slot.Select(true);
    activeSlot = slot;
    // The owner then takes the mark off the cell that had it before.
    RegisterAsSelectedDelegate();
}
