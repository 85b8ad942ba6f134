#pragma once

#include "content/profile/SaveData.h"

struct SlimeCreationSettings;

namespace Velmora::Managers {

/// Brings slimes that an older builder saved up to the present one.
class DataMigrationController {
public:
    using TriggerContainer = Scripts::PlayerProfile::TriggerContainer;

    DataMigrationController(const SlimeCreationSettings& settings, const SoundsLibrary& soundsLibrary)
        : settings(settings), soundsLibrary(soundsLibrary) {}

    /// Returns whether any was changed, in which case the profile needs writing.
    bool ValidateCreativeTriggers(std::vector<TriggerContainer>& slimes) const;
    /// The first builder saved a sound for each kind of touch; the second saves one bank.
    void MigrationFrom1To2Version(TriggerContainer& container) const;

private:
    const SlimeCreationSettings& settings;
    const SoundsLibrary& soundsLibrary;
};

}  // namespace Velmora::Managers
