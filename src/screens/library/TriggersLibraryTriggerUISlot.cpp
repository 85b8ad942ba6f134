/*
 * Adds a name to the common slot and tints it along with the slot's selected state.
 */
#include "screens/library/TriggersLibraryTriggerUISlot.h"

#include "screens/slots/TriggerUISlotNamed.h"

void TriggersLibraryTriggerUISlot::Init(TriggerRecord settings, float selectedScale) {
    TriggerUISlot::Init(std::move(settings), selectedScale);
    // `settings` has been moved from, so the record is read back through the base class.
    ShowTriggerName(*nameText, *GetTriggerSettings());
}

void TriggersLibraryTriggerUISlot::Select(bool isImmediate) {
    TriggerUISlot::Select(isImmediate);
    TintName(selectedColor, isImmediate);
}

void TriggersLibraryTriggerUISlot::Deselect(bool isImmediate) {
    TriggerUISlot::Deselect(isImmediate);
    TintName(defaultColor, isImmediate);
}

void TriggersLibraryTriggerUISlot::TintName(Engine::Color color, bool isImmediate) {
    // A tint still running would overwrite the new colour, even one set at once.
    colorTween.Kill();
    if (isImmediate) return nameText->SetColor(color);
    colorTween = Engine::Tween::Tint(*nameText, color, colorChangeDuration);
}
