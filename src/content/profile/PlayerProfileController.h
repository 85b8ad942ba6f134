#pragma once

#include <optional>

#include "content/profile/SaveData.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace Tessavo::ApplicationUtils {
class ConfigReader;
}

namespace Velmora::Scripts::PlayerProfile {

/// Keeps the profile in memory and in its protected file, which is rewritten whole after every change.
class PlayerProfileController : public Engine::Tracked {
public:
    using SaveData = PlayerProfile::SaveData;
    using TriggerContainer = PlayerProfile::TriggerContainer;

    static constexpr const char* FILE_NAME = "playerData.dat";

    explicit PlayerProfileController(Tessavo::ApplicationUtils::ConfigReader& reader) : readerConfigToData(reader) {}

    void Initialize();
    void Dispose();

    /// Read at first need.
    SaveData& CurrentSaveData();

    // Each change is written at once. When the write fails, the profile in memory goes back to what is on disk,
    // and the failure is the answer.

    /// The live list. After changing it in place, call `ReWriteCreativeTriggersListInSave`.
    std::vector<TriggerContainer>& GetCreativeTriggersList() { return CurrentSaveData().CreativeTriggersList; }
    Engine::Result<> ReWriteCreativeTriggersListInSave() { return WriteSaveData(); }
    Engine::Result<> AddTrigger(TriggerContainer triggerContainer);
    Engine::Result<> RemoveTrigger(const std::string& id);

    std::vector<std::string> GetFavoritesList() { return CurrentSaveData().FavoriteTriggers; }
    Engine::Result<> AddTriggerToFavorite(const std::string& triggerId);
    Engine::Result<> RemoveTriggerFromFavorite(const std::string& triggerId);

    bool IsTriggerUnlocked(const std::string& key);
    Engine::Result<> AddUnlockedTrigger(const std::string& key);

    /// What this start found wrong with the file, for the person to be told once.
    struct Damage {
        /// Slimes that could not be read, as far as they could be counted, or `SaveData::Salvaged::UNCOUNTED`.
        int lostSlimes = 0;
        /// The damaged file is kept aside, with its password.
        bool isCopyKept = false;
        /// The file could not be opened, since its key was lost with damage, and is left as it is for this run.
        bool isLeftUnread = false;
    };
    /// Once a run: none after the first call, or when the file was sound.
    std::optional<Damage> TakeDamage();

private:
    void ReadSaveData();
    Engine::Result<> WriteSaveData();
    /// Returns whether the profile's own name is free to be written.
    bool KeepDamagedFileAside();

    Tessavo::ApplicationUtils::ConfigReader& readerConfigToData;
    std::optional<SaveData> saveData;
    /// What the file holds, for going back to after a failed write.
    SaveData onDisk;
    /// The file is there but could not be read in this run, so it is never written over: why.
    std::optional<Engine::Failure> unreadable;
    /// Until a copy of the damaged file is safe aside.
    bool isFileDamaged = false;
    std::optional<Damage> damage;
};

}  // namespace Velmora::Scripts::PlayerProfile
