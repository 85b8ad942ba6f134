#pragma once

#include "screens/library/LibraryColumns.h"
#include "screens/scroll/RecyclingScrollRect.h"
#include "screens/slots/TriggerUISlot.h"

class TriggersLibraryScrollSlot;

/// The library's columns, and which trigger among them is marked.
class TriggersLibraryScrollController final : public Engine::Component, public ITriggerUISlotSelector {
public:
    Engine::Ref<RecyclingScroll::RecyclingScrollRect> scrollRect;
    /// The cells that the library gives to its scroll view and fills.
    Engine::Template<TriggersLibraryScrollSlot> cellTemplate;
    int triggersInColoumnCount = 7;

    TriggerPickCallback OnNewTriggerSelected;
    Engine::Callback<TriggerCategory> OnScrolledToCategory;

    void Setup(const std::vector<LibraryCategory>& categories);
    const LibraryColumn& TriggerScrollSlotInfoByIndex(int index) const { return columns[index]; }
    const std::string& SelectedTriggerId() const { return selectedTriggerId; }

    /// Both go to the first column when there is no match.
    void ScrollAtCategory(TriggerCategory category);
    void SelectTriggerWithId(const std::string& id, bool isImmediate) override;

    void HandleClickOnTriggerInSlot(const TriggerRecord& trigger, TriggersLibraryScrollSlot& slot,
                                    Engine::Callback<bool> callback);

private:
    void Awake() override;
    void FillCell(TriggersLibraryScrollSlot& cell, int index);
    void SetSelectedSlot(TriggersLibraryScrollSlot* slot);
    int IndexOrFirst(std::vector<LibraryColumn>::const_iterator column) const;

    std::vector<LibraryColumn> columns;
    Engine::Ref<TriggersLibraryScrollSlot> selectedSlot;
    std::string selectedTriggerId;
};
