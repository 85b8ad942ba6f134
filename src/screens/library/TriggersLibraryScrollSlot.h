#pragma once

#include "screens/library/TriggersLibraryUISlotHandler.h"
#include "screens/scroll/RecyclingScrollItem.h"

/// A cell of the library, which holds one column.
class TriggersLibraryScrollSlot final : public RecyclingScroll::RecyclingScrollItem {
public:
    Engine::Template<TriggersLibraryUISlotHandler> columnTemplate;

    void SetItemContents(RecyclingScroll::RecyclingScrollRect& scrollRect, int index) override;
    void Select(const std::string& id) { currentSlot->Select(id); }
    void Deselect(bool isImmediate) { currentSlot->Deselect(isImmediate); }

private:
    Engine::Ref<TriggersLibraryUISlotHandler> currentSlot;
};
