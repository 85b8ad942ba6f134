#pragma once

#include "screens/slots/TriggerUISlot.h"

/// Keeps one of a set of slots selected.
class TriggerUISlotHandler : public Engine::Component {
public:
    TriggerPickCallback OnNewItemClick;
    std::string selectedSlotId;

    TriggerUISlot* ActiveSlot() const { return activeSlot.Get(); }

    /// The slot is selected once the pick has been accepted.
    virtual void HandleClickOnSlot(TriggerUISlot& scrollSlot);
    /// False when its trigger is the selected one already.
    virtual bool SelectSlot(TriggerUISlot& slot, bool isImmediate);

protected:
    Engine::Ref<TriggerUISlot> activeSlot;
};
