/*
 * Answers whether an id is unlocked by asking the all-unlocked flag, then the ids unlocked through
 * this object, then the profile if saving is on.
 */
#include "services/ads/InGameComponentsAvailabilityInfo.h"

#include "content/profile/PlayerProfileController.h"
#include "engine/core/Log.h"

bool InGameComponentsAvailabilityInfo::IsComponentAvalible(const std::string& triggerID) const {
    return isAllComponentsAvailable || triggersID.contains(triggerID) ||
           (isSaveInPlayerProfile && profile.IsTriggerUnlocked(KeyForSaving(triggerID)));
}

void InGameComponentsAvailabilityInfo::SetComponentAvalible(const std::string& triggerID) {
    // Raised once per id, even for one the profile already holds, since the set is not filled from
    // there.
    if (triggersID.insert(triggerID).second) OnComponentBecomeAvailableEvent.Raise(triggerID);
    if (!isSaveInPlayerProfile) return;
    // A failed save is only logged; the id stays unlocked in memory.
    if (const auto saved = profile.AddUnlockedTrigger(KeyForSaving(triggerID)); !saved) {
        Engine::Log::Error("{}", saved.Error());
    }
}

void InGameComponentsAvailabilityInfo::SetAllComponentsAvailable() {
    // Set before the event, so that handlers that ask already see everything unlocked.
    isAllComponentsAvailable = true;
    OnAllComponentsBecomAvailableEvent.Raise(lockingType);
}

std::string InGameComponentsAvailabilityInfo::KeyForSaving(const std::string& triggerId) const {
    return triggerId + SAVED_AVAILABILITY_POSTFIX + std::to_string(int(lockingType));
}
