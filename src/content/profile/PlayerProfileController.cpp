#include "content/profile/PlayerProfileController.h"

#include <algorithm>

#include "app/debug/AppDebugModes.h"
#include "app/files/AppFilesManager.h"
#include "content/config/ConfigReader.h"

namespace Velmora::Scripts::PlayerProfile {
namespace {

using namespace Tessavo::ApplicationUtils;

constexpr DebugTopic LOG{AppDebugModes::GAMEDATA, "PlayerProfile"};

}  // namespace

SaveData& PlayerProfileController::CurrentSaveData() {
    if (!saveData) ReadSaveData();
    return *saveData;
}

void PlayerProfileController::AddTrigger(TriggerContainer triggerContainer) {
    GetCreativeTriggersList().push_back(std::move(triggerContainer));
    WriteSaveData();
}

void PlayerProfileController::RemoveTrigger(const std::string& id) {
    auto& slimes = GetCreativeTriggersList();
    const auto found = std::ranges::find(slimes, id, &TriggerContainer::Id);
    if (found == slimes.end()) return;
    slimes.erase(found);
    WriteSaveData();
}

void PlayerProfileController::AddTriggerToFavorite(const std::string& triggerId) {
    CurrentSaveData().FavoriteTriggers.push_back(triggerId);
    WriteSaveData();
}

void PlayerProfileController::RemoveTriggerFromFavorite(const std::string& triggerId) {
    auto& favorites = CurrentSaveData().FavoriteTriggers;
    if (const auto found = std::ranges::find(favorites, triggerId); found != favorites.end()) favorites.erase(found);
    WriteSaveData();
}

bool PlayerProfileController::IsTriggerUnlocked(const std::string& key) {
    return std::ranges::count(CurrentSaveData().UnlockedTriggers, key) > 0;
}

void PlayerProfileController::AddUnlockedTrigger(const std::string& key) {
    if (IsTriggerUnlocked(key)) return;
    CurrentSaveData().UnlockedTriggers.push_back(key);
    WriteSaveData();
}

void PlayerProfileController::ReadSaveData() {
    if (readerConfigToData.IsExistConfig(FILE_NAME)) {
        saveData = readerConfigToData.Load<SaveData>(FILE_NAME);
        isFileUnreadable = !saveData;
        KeepUnreadableFileAside();
    }
    if (!saveData) saveData.emplace();
    LOG("read save {{ {} }}", saveData->ToString());
}

void PlayerProfileController::WriteSaveData() {
    const SaveData& data = CurrentSaveData();
    if (!KeepUnreadableFileAside()) return;
    if (AppFilesManager::WriteTextIntoFileWithProtection(data.ToJson(), AppFilesManager::DataPathForFile(FILE_NAME))) {
        LOG("write save {{ {} }}", data.ToString());
    }
}

bool PlayerProfileController::KeepUnreadableFileAside() {
    if (!isFileUnreadable) return true;
    const auto kept = AppFilesManager::KeepAside(AppFilesManager::DataPathForFile(FILE_NAME));
    if (!kept) Engine::Log::Error("{}", kept.Error());
    isFileUnreadable = !kept;
    return bool(kept);
}

}  // namespace Velmora::Scripts::PlayerProfile
