#pragma once

#include "engine/scene/Template.h"
#include "screens/scroll/RecyclingScrollItem.h"
#include "screens/slots/TriggerUISlot.h"

/// A cell of the strip, which holds one slot.
class TriggerScrollSlot final : public RecyclingScroll::RecyclingScrollItem {
public:
    Engine::Template<TriggerUISlot> slotTemplate;

    /// Null until the cell is first filled.
    TriggerUISlot* CurrentSlot() const { return currentSlot.Get(); }

    void SetItemContents(RecyclingScroll::RecyclingScrollRect& scrollRect, int index) override;
    void Activate();

private:
    Engine::Ref<TriggerUISlot> currentSlot;
};
