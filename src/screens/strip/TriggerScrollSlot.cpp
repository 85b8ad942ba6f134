#include "screens/strip/TriggerScrollSlot.h"

#include "screens/strip/TriggerScrollController.h"

void TriggerScrollSlot::SetItemContents(RecyclingScroll::RecyclingScrollRect&, int index) {
    TriggerScrollController& strip = *Object().GetInParent<TriggerScrollController>();
    if (!currentSlot) {
        currentSlot = Engine::Instantiate(slotTemplate, Object());
        currentSlot->OnScrollSlotClicked = {&strip, &TriggerScrollController::ClickOnSlot};
    }
    currentSlot->Init(strip.ScrollSettingsByScrollIndex(index), strip.scrollSettings.activeScaleMultiplier);
    if (currentSlot->Id() != strip.LastSelectedSlotId()) return;
    currentSlot->Select(true);
    strip.RegisterSlotAsSelected(*currentSlot);
}

void TriggerScrollSlot::Activate() {
    if (currentSlot) currentSlot->Select(false);
}
