#pragma once

#include "engine/scene/Template.h"
#include "screens/library/LibraryColumns.h"
#include "screens/library/TriggersLibraryTriggerUISlot.h"
#include "screens/slots/TriggerUISlotHandler.h"

/// One column of the library. The slots that a short column does not need are hidden and kept.
class TriggersLibraryUISlotHandler final : public TriggerUISlotHandler {
public:
    using Info = LibraryColumn;

    Engine::Template<TriggersLibraryTriggerUISlot> slotTemplate;
    /// Called when the column turns out to hold the trigger named by `selectedSlotId`.
    Engine::Callback<> RegisterAsSelectedDelegate;

    void Init(const Info& info);
    /// With animation, if the column holds that trigger.
    void Select(const std::string& id);
    void Deselect(bool isImmediate);

private:
    void RegisterAsSelected(TriggersLibraryTriggerUISlot& slot);

    std::vector<Engine::Ref<TriggersLibraryTriggerUISlot>> triggerUISlots;
    size_t shownCount = 0;
};
