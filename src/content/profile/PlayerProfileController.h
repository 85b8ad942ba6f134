#pragma once

#include <optional>

#include "content/profile/SaveData.h"
#include "engine/core/Lifetime.h"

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

    void Initialize() { CurrentSaveData(); }
    void Dispose() { WriteSaveData(); }

    /// Read at first need.
    SaveData& CurrentSaveData();

    /// The live list. After changing it in place, call `ReWriteCreativeTriggersListInSave`.
    std::vector<TriggerContainer>& GetCreativeTriggersList() { return CurrentSaveData().CreativeTriggersList; }
    void ReWriteCreativeTriggersListInSave() { WriteSaveData(); }
    void AddTrigger(TriggerContainer triggerContainer);
    void RemoveTrigger(const std::string& id);

    std::vector<std::string> GetFavoritesList() { return CurrentSaveData().FavoriteTriggers; }
    void AddTriggerToFavorite(const std::string& triggerId);
    void RemoveTriggerFromFavorite(const std::string& triggerId);

    bool IsTriggerUnlocked(const std::string& key);
    void AddUnlockedTrigger(const std::string& key);

private:
    void ReadSaveData();
    void WriteSaveData();
    /// Returns whether the profile's own name is free to be written.
    bool KeepUnreadableFileAside();

    Tessavo::ApplicationUtils::ConfigReader& readerConfigToData;
    std::optional<SaveData> saveData;
    bool isFileUnreadable = false;
};

}  // namespace Velmora::Scripts::PlayerProfile
