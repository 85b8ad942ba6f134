/*
 * Keeps the unlocks of one locking type and tells listeners about new ones. Single ids go into a
 * set and, if the constructor was told so, into the player's profile under a key that includes the
 * type. Unlocking everything is a separate flag that overrides the ids.
 */
#pragma once

#include <set>
#include <string>

#include "engine/core/Event.h"

namespace Velmora::Scripts::PlayerProfile {
class PlayerProfileController;
}

/// The numbers are a part of the profile's unlock records.
enum class LockingType {
    None = 0,
    AdvertisementTriggers = 1,
    AdvertisementCretingComponents = 2,
    ShareAppTriggers = 3
};

/// What has been unlocked in one way.
class InGameComponentsAvailabilityInfo : public Engine::Tracked {
public:
    // The ids under which a scene's container holds the lists.
    static constexpr const char* AD_TRIGGERS_ID = "advertisment_triggers";
    static constexpr const char* AD_CREATION_COMPONENTS_ID = "advertisement_creation_components";
    static constexpr const char* SHARE_APP_TRIGGERS_ID = "share_app_triggers";

    Engine::Event<const std::string&> OnComponentBecomeAvailableEvent;
    Engine::Event<LockingType> OnAllComponentsBecomAvailableEvent;

    InGameComponentsAvailabilityInfo(Velmora::Scripts::PlayerProfile::PlayerProfileController& profile,
                                     LockingType lockingType, bool isSaveInPlayerProfile)
        : profile(profile), lockingType(lockingType), isSaveInPlayerProfile(isSaveInPlayerProfile) {}

    bool IsComponentAvalible(const std::string& triggerID) const;
    void SetComponentAvalible(const std::string& triggerID);

    // Reports the flag only; unlocking each id singly does not make it true.
    bool IsAllTriggerCreationIngridientsAvailible() const { return isAllComponentsAvailable; }
    /// Never saved.
    void SetAllComponentsAvailable();

    // For "door" and AdvertisementTriggers the key is "door_IsAvailibleFor_1", so one id can be
    // saved separately for each type.
    std::string KeyForSaving(const std::string& triggerId) const;

private:
    // Part of the saved keys, spelling included: with a changed text, unlocks saved earlier would
    // no longer be found.
    static constexpr const char* SAVED_AVAILABILITY_POSTFIX = "_IsAvailibleFor_";

    Velmora::Scripts::PlayerProfile::PlayerProfileController& profile;
    LockingType lockingType;
    bool isSaveInPlayerProfile;
    // Ids unlocked through this object; those known only to the profile are not copied in.
    std::set<std::string> triggersID;
    bool isAllComponentsAvailable = false;
};
