/*
 * Builds one row of slots over several frames from a list given to Init. The routine keeps its
 * position in a member, so enabling the row again continues from the next slot.
 */
#include "screens/home/HomeScreenCategoryController.h"

using namespace Engine;

namespace Velmora::GUI {

void HomeScreenCategoryController::Init(TriggerUISettingsList settingList, const std::string& headerKey,
                                        Callback<TriggerUISlot&> callback) {
    header->SetTerm(headerKey);
    // On the first call the list is still empty here, so a routine started by OnEnable ends at
    // once and leaves the slots to the one started below.
    Object().SetActive(true);
    triggers = std::move(settingList);
    onSlotClicked = std::move(callback);
    StartRoutine(CreateSlots());
}

Routine HomeScreenCategoryController::CreateSlots() {
    while (slotCount < triggers.size()) {
        // Counted before the wait: if the row is disabled after index 3, slotCount is already 4
        // and that slot is not made twice.
        const size_t index = slotCount++;
        TriggerUISlot& slot = Instantiate(slotTemplate, *parent);
        slot.Init(triggers[index], 1);
        slot.OnScrollSlotClicked = onSlotClicked;
        if (index % SLOTS_PER_FRAME == 0) co_await EndOfFrame();
    }
}

}  // namespace Velmora::GUI
