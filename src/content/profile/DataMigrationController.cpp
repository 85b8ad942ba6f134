/*
 * Converts in place the slimes whose stored version differs from the one in the settings, and
 * tells the caller whether there is something to save.
 */
#include "content/profile/DataMigrationController.h"

#include "content/settings/SlimeCreationSettings.h"

namespace Velmora::Managers {

bool DataMigrationController::ValidateCreativeTriggers(std::vector<TriggerContainer>& slimes) const {
    bool isAnyMigrated = false;
    for (TriggerContainer& slime : slimes) {
        if (slime.BuilderVersion == settings.version) continue;
        MigrationFrom1To2Version(slime);
        isAnyMigrated = true;
    }
    return isAnyMigrated;
}

void DataMigrationController::MigrationFrom1To2Version(TriggerContainer& container) const {
    if (container.BankName.empty()) {
        // Looked up before the list is cleared, since the bank is found by those sounds.
        container.BankName = soundsLibrary.GetBank(container.TouchAudioEventInfos);
        container.TouchAudioEventInfos.clear();
    }
    container.BuilderVersion = 2;
}

}  // namespace Velmora::Managers
