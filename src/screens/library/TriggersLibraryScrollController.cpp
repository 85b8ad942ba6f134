/*
 * Feeds the library's columns to a recycling scroll view and keeps track of the marked trigger.
 * `Setup` cuts the categories into columns; the scroll view then asks for cells, and `FillCell`
 * gives a cell its column by index. `selectedTriggerId` does not depend on the cells, so a column
 * that scrolls back in is marked again, while `selectedSlot` is the cell that last took the mark.
 */
#include "screens/library/TriggersLibraryScrollController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "screens/library/TriggersLibraryScrollSlot.h"

void TriggersLibraryScrollController::Setup(const std::vector<LibraryCategory>& categories) {
    if (categories.empty()) return Engine::Log::Error("No Categories");
    columns = CalculateSlotsInfo(categories, triggersInColoumnCount);
    // Must follow the assignment above, since cells are filled from `columns` by index.
    scrollRect->SetItemCount(int(columns.size()));
}

void TriggersLibraryScrollController::ScrollAtCategory(TriggerCategory category) {
    // Finds the first of a category's columns: after a category that takes columns 0 to 2, the
    // next one is at 3.
    scrollRect->ScrollAt(IndexOrFirst(std::ranges::find(columns, category, &LibraryColumn::category)), false);
}

void TriggersLibraryScrollController::SelectTriggerWithId(const std::string& id, bool isImmediate) {
    const int index = IndexOrFirst(std::ranges::find_if(columns, [&id](const LibraryColumn& column) {
        return std::ranges::count(column.triggerUISettings, id, &TriggerUISettingsBase::id) > 0;
    }));
    // Set before the scroll, because cells filled on the way compare their triggers with it.
    selectedTriggerId = id;
    scrollRect->ScrollAt(index, isImmediate);
    scrollRect->UpdateLayout();
    // The cast gives null for an item of another type; the old mark is then cleared and no cell
    // takes its place.
    SetSelectedSlot(dynamic_cast<TriggersLibraryScrollSlot*>(scrollRect->ScrollLayoutGroup()->GetScrollItem(index)));
    if (selectedSlot) selectedSlot->Select(id);
}

void TriggersLibraryScrollController::HandleClickOnTriggerInSlot(const TriggerRecord& trigger,
                                                                 TriggersLibraryScrollSlot& slot,
                                                                 Engine::Callback<bool> callback) {
    selectedTriggerId = trigger->id;
    SetSelectedSlot(&slot);
    OnNewTriggerSelected(trigger, std::move(callback));
}

void TriggersLibraryScrollController::Awake() {
    scrollRect->onSelectItem.Add(this, [this](int index) { OnScrolledToCategory(columns[index].category); });
    scrollRect->SetItemSource([this](Engine::SceneObject& parent) -> RecyclingScroll::RecyclingScrollItem& {
        TriggersLibraryScrollSlot& cell = cellTemplate(parent);
        cell.onFill = {this, &TriggersLibraryScrollController::FillCell};
        return cell;
    });
}

void TriggersLibraryScrollController::FillCell(TriggersLibraryScrollSlot& cell, int index) {
    const auto onClick = [this, &cell](const TriggerRecord& trigger, Engine::Callback<bool> callback) {
        HandleClickOnTriggerInSlot(trigger, cell, std::move(callback));
    };
    // The last callback lets a recycled cell that turns out to hold the marked trigger take over
    // as `selectedSlot`.
    cell.Show(columns[index], selectedTriggerId, {this, onClick}, {this, [this, &cell] { SetSelectedSlot(&cell); }});
}

void TriggersLibraryScrollController::SetSelectedSlot(TriggersLibraryScrollSlot* slot) {
    const auto before = std::exchange(selectedSlot, slot);
    // A mark that moves within one column is left to that column.
    if (before && before.Get() != slot) before->Deselect(false);
}

int TriggersLibraryScrollController::IndexOrFirst(std::vector<LibraryColumn>::const_iterator column) const {
    return column == columns.end() ? 0 : int(column - columns.begin());
}
