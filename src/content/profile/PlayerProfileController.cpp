#include "content/profile/PlayerProfileController.h"

#include <algorithm>

#include "app/debug/AppDebugModes.h"
#include "app/debug/HiddenMenu.h"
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

void PlayerProfileController::Initialize() {
    CurrentSaveData();
    // A developer's reset leaves nothing to be written back.
    Tessavo::ApplicationUtils::HiddenMenu::OnResettingAllData.Add(this, [this] { onDisk = *(saveData = SaveData()); });
}

void PlayerProfileController::Dispose() {
    if (const auto written = WriteSaveData(); !written) Engine::Log::Error("{}", written.Error());
}

Engine::Result<> PlayerProfileController::AddTrigger(TriggerContainer triggerContainer) {
    GetCreativeTriggersList().push_back(std::move(triggerContainer));
    return WriteSaveData();
}

Engine::Result<> PlayerProfileController::RemoveTrigger(const std::string& id) {
    auto& slimes = GetCreativeTriggersList();
    const auto found = std::ranges::find(slimes, id, &TriggerContainer::Id);
    if (found == slimes.end()) return {};
    slimes.erase(found);
    return WriteSaveData();
}

Engine::Result<> PlayerProfileController::AddTriggerToFavorite(const std::string& triggerId) {
    CurrentSaveData().FavoriteTriggers.push_back(triggerId);
    return WriteSaveData();
}

Engine::Result<> PlayerProfileController::RemoveTriggerFromFavorite(const std::string& triggerId) {
    auto& favorites = CurrentSaveData().FavoriteTriggers;
    if (const auto found = std::ranges::find(favorites, triggerId); found != favorites.end()) favorites.erase(found);
    return WriteSaveData();
}

bool PlayerProfileController::IsTriggerUnlocked(const std::string& key) {
    return std::ranges::count(CurrentSaveData().UnlockedTriggers, key) > 0;
}

Engine::Result<> PlayerProfileController::AddUnlockedTrigger(const std::string& key) {
    if (IsTriggerUnlocked(key)) return {};
    CurrentSaveData().UnlockedTriggers.push_back(key);
    return WriteSaveData();
}

void PlayerProfileController::ReadSaveData() {
    if (readerConfigToData.IsExistConfig(FILE_NAME)) {
        saveData = readerConfigToData.Load<SaveData>(FILE_NAME);
        isFileUnreadable = !saveData;
        KeepUnreadableFileAside();
    }
    if (!saveData) saveData.emplace();
    onDisk = *saveData;
    LOG("read save {{ {} }}", saveData->ToString());
}

Engine::Result<> PlayerProfileController::WriteSaveData() {
    SaveData& data = CurrentSaveData();
    auto written = KeepUnreadableFileAside() ? AppFilesManager::WriteTextIntoFileWithProtection(
                                                   data.ToJson(), AppFilesManager::DataPathForFile(FILE_NAME))
                                             : Engine::Failure{"The earlier profile could not be moved out of the way"};
    if (!written) {
        data = onDisk;
        return written;
    }
    onDisk = data;
    LOG("write save {{ {} }}", data.ToString());
    return {};
}

bool PlayerProfileController::KeepUnreadableFileAside() {
    if (!isFileUnreadable) return true;
    const auto kept = AppFilesManager::KeepAside(AppFilesManager::DataPathForFile(FILE_NAME));
    if (!kept) Engine::Log::Error("{}", kept.Error());
    isFileUnreadable = !kept;
    return bool(kept);
}

}  // namespace Velmora::Scripts::PlayerProfile
