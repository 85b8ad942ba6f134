#pragma once

#include "screens/library/TriggersLibraryUISlotHandler.h"
#include "screens/scroll/RecyclingScrollItem.h"

/// A cell of the library, which holds one column. The library fills it.
class TriggersLibraryScrollSlot final : public RecyclingScroll::RecyclingScrollItem {
public:
    Engine::Template<TriggersLibraryUISlotHandler> columnTemplate;
    /// Asks for the cell's contents at an index, which come by `Show`.
    Engine::Callback<TriggersLibraryScrollSlot&, int> onFill;

    void SetItemContents(RecyclingScroll::RecyclingScrollRect&, int index) override { onFill(*this, index); }
    /// Shows a column, whose taps go to `onClick`; `onMarked` hears when it holds the trigger `selectedId`.
    void Show(const LibraryColumn& column, const std::string& selectedId, TriggerPickCallback onClick,
              Engine::Callback<> onMarked);
    void Select(const std::string& id) { currentSlot->Select(id); }
    void Deselect(bool isImmediate) { currentSlot->Deselect(isImmediate); }

private:
    Engine::Ref<TriggersLibraryUISlotHandler> currentSlot;
};
