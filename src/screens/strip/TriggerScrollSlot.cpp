/*
 * Fills a strip cell. The slot is instantiated by the first Show and reused by later ones, which
 * replace its callback and trigger.
 */
#include "screens/strip/TriggerScrollSlot.h"

TriggerUISlot& TriggerScrollSlot::Show(TriggerRecord trigger, float activeScale,
                                       Engine::Callback<TriggerUISlot&> onClick) {
    if (!currentSlot) currentSlot = Engine::Instantiate(slotTemplate, Object());
    currentSlot->OnScrollSlotClicked = std::move(onClick);
    currentSlot->Init(std::move(trigger), activeScale);
    return *currentSlot;
}

void TriggerScrollSlot::Activate() {
    if (currentSlot) currentSlot->Select(false);
}
