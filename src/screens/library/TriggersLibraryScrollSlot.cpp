/*
 * Creates the cell's column on the first `Show` and refills the same one afterwards.
 */
#include "screens/library/TriggersLibraryScrollSlot.h"

void TriggersLibraryScrollSlot::Show(const LibraryColumn& column, const std::string& selectedId,
                                     TriggerPickCallback onClick, Engine::Callback<> onMarked) {
    if (!currentSlot) currentSlot = Engine::Instantiate(columnTemplate, Object());
    currentSlot->OnNewItemClick = std::move(onClick);
    currentSlot->RegisterAsSelectedDelegate = std::move(onMarked);
    // The id and both callbacks must be set before `Init`, which looks for the marked trigger and
    // reports it.
    currentSlot->selectedSlotId = selectedId;
    currentSlot->Init(column);
}
