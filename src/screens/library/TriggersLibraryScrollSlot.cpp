#include "screens/library/TriggersLibraryScrollSlot.h"

#include "screens/library/TriggersLibraryScrollController.h"

void TriggersLibraryScrollSlot::SetItemContents(RecyclingScroll::RecyclingScrollRect&, int index) {
    auto& library = *Object().GetInParent<TriggersLibraryScrollController>();
    if (!currentSlot) {
        currentSlot = Engine::Instantiate(columnTemplate, Object());
        currentSlot->OnNewItemClick = {&library,
                                       [this, &library](const TriggerRecord& trigger, Engine::Callback<bool> callback) {
                                           library.HandleClickOnTriggerInSlot(trigger, *this, std::move(callback));
                                       }};
        currentSlot->RegisterAsSelectedDelegate = {&library,
                                                   [this, &library] { library.RegisterSlotAsSelected(*this); }};
    }
    currentSlot->selectedSlotId = library.SelectedTriggerId();
    currentSlot->Init(library.TriggerScrollSlotInfoByIndex(index));
}
