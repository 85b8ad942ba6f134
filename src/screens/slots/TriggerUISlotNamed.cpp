/*
 * Adds a name label to the slot, and keeps the lock hidden for free triggers whether or not they
 * are loaded.
 */
#include "screens/slots/TriggerUISlotNamed.h"

#include "screens/slots/LockImage.h"
#include "services/localization/LocalizationKeys.h"

void TriggerUISlotNamed::Init(TriggerRecord settings, float selectedScale) {
    TriggerUISlot::Init(std::move(settings), selectedScale);
    // The base Init refreshes the lock only for loaded content; this forced call covers the rest.
    UpdateLockImage(true);
    ShowTriggerName(*triggerName, *GetTriggerSettings());
}

void TriggerUISlotNamed::UpdateLockImage(bool isForcibly) {
    const TriggerRecord& trigger = GetTriggerSettings();
    // The trigger is null until Init, and the base method then does nothing.
    const bool isFree = trigger && trigger->triggerAvailabilityType == TriggerAvailabilityType::Free;
    isFree ? lockImage->Object().SetActive(false) : TriggerUISlot::UpdateLockImage(isForcibly);
}

void ShowTriggerName(Engine::Text& label, const TriggerUISettingsBase& trigger) {
    if (LocalizationKeys::TriggerName(trigger.id).empty()) return label.SetText(trigger.mainTitleName);
    label.SetTerm(TriggerUISettingsBase::TRIGGER_TITLE_CATEGORY + trigger.id);
}
