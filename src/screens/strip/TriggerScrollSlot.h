#pragma once

#include "engine/scene/Template.h"
#include "screens/scroll/RecyclingScrollItem.h"
#include "screens/slots/TriggerUISlot.h"

/// A cell of the strip, which holds one slot. The strip fills it.
class TriggerScrollSlot final : public RecyclingScroll::RecyclingScrollItem {
public:
    Engine::Template<TriggerUISlot> slotTemplate;
    /// Asks for the cell's contents at an index, which come by `Show`.
    Engine::Callback<TriggerScrollSlot&, int> onFill;

    /// Null until the cell is first filled.
    TriggerUISlot* CurrentSlot() const { return currentSlot.Get(); }

    void SetItemContents(RecyclingScroll::RecyclingScrollRect&, int index) override { onFill(*this, index); }
    /// Shows a trigger in the cell's slot, whose taps go to `onClick`.
    TriggerUISlot& Show(TriggerRecord trigger, float activeScale, Engine::Callback<TriggerUISlot&> onClick);
    void Activate();

private:
    Engine::Ref<TriggerUISlot> currentSlot;
};
