/*
 * Reads the profile at first need and keeps two copies of it: the live one, which callers change,
 * and onDisk, the state to return to when a write fails. Changes end in WriteSaveData, which
 * refuses to touch a file that could not be read and first has a damaged one copied aside. Reading
 * salvages what it can, and leaves a note of the damage for TakeDamage to hand out.
 */
#include "content/profile/PlayerProfileController.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "app/debug/AppDebugModes.h"
#include "app/debug/HiddenMenu.h"
#include "app/files/AppFilesManager.h"
#include "content/config/ConfigReader.h"
#include "platform/storage/Files.h"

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
    // Reads now, so that damage is found and a first repair is written at the start.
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
    // An unknown id changes nothing, so it succeeds without a write.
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
    // Takes out the first match at most; the file is written either way.
    if (const auto found = std::ranges::find(favorites, triggerId); found != favorites.end()) favorites.erase(found);
    return WriteSaveData();
}

bool PlayerProfileController::IsTriggerUnlocked(const std::string& key) {
    return std::ranges::count(CurrentSaveData().UnlockedTriggers, key) > 0;
}

Engine::Result<> PlayerProfileController::AddUnlockedTrigger(const std::string& key) {
    // Keeps the list free of duplicates, and spares a write for a key that is already there.
    if (IsTriggerUnlocked(key)) return {};
    CurrentSaveData().UnlockedTriggers.push_back(key);
    return WriteSaveData();
}

void PlayerProfileController::ReadSaveData() {
    // Filled before anything else, since WriteSaveData below calls CurrentSaveData, which would
    // start this read again if it found no value.
    saveData.emplace();
    int lostSlimes = 0;
    if (auto read = readerConfigToData.SalvageContentFromConfig(FILE_NAME)) {
        auto salvaged = SaveData::Salvage(read->text);
        saveData = std::move(salvaged.data);
        // Damage may lie in the stored file or in the text it gave; either one calls for a copy
        // aside before the next write.
        isFileDamaged = !salvaged.isWhole || !read->isWhole;
        lostSlimes = salvaged.lostSlimes;
    } else if (read.Code() == AppFilesManager::DAMAGED) {
        isFileDamaged = true;
        lostSlimes = SaveData::Salvaged::UNCOUNTED;
    } else if (read.Code() != ENOENT) {
        unreadable = Engine::Failure{
            fmt::format("Nothing is saved, since the profile could not be read at the start: {}", read.Error()),
            Platform::Files::LEFT_UNREAD};
        Platform::Files::ReportUnreadable(read.Error() +
                                          ". The profile is left as it is until a start that can read it.");
        // A read that failed says nothing of the file, but a lost key is damage, and the person is told.
        if (read.Code() == AppFilesManager::KEY_DAMAGED) damage = Damage{.isLeftUnread = true};
    }
    // Set before the repair is written below, so that a failed write goes back to the salvaged
    // data and not to an empty profile.
    onDisk = *saveData;
    LOG("read save {{ {} }}", saveData->ToString());
    if (!isFileDamaged) return;
    Engine::Log::Error("{} is damaged: it is copied aside as it is, and {} are kept; {} slimes could not be read",
                       FILE_NAME, saveData->ToString(), lostSlimes);
    // Success clears isFileDamaged, so the write that follows does not copy again. On failure
    // nothing is written now, and the next change tries the copy once more.
    const bool isKeptAside = KeepDamagedFileAside();
    if (isKeptAside) {
        if (const auto written = WriteSaveData(); !written) Engine::Log::Error("{}", written.Error());
    }
    damage = Damage{.lostSlimes = lostSlimes, .isCopyKept = isKeptAside};
}

std::optional<PlayerProfileController::Damage> PlayerProfileController::TakeDamage() {
    // The damage is known only after the read, so that is made sure of first.
    CurrentSaveData();
    return std::exchange(damage, std::nullopt);
}

Engine::Result<> PlayerProfileController::WriteSaveData() {
    SaveData& data = CurrentSaveData();
    Engine::Result<> written = {};
    if (unreadable) {
        written = *unreadable;
    } else if (!KeepDamagedFileAside()) {
        written = Engine::Failure{"The damaged profile could not be kept aside, so it is not written over"};
    } else {
        written = AppFilesManager::WriteTextIntoFileWithProtection(data.ToJson(),
                                                                   AppFilesManager::DataPathForFile(FILE_NAME));
    }
    if (!written) {
        // Undoes the change that led here, along with unsaved edits in place: with 3 slimes on
        // disk and a fourth just added, the list is back to 3. References to the list itself stay
        // good, but iterators and references to its entries do not.
        data = onDisk;
        return written;
    }
    onDisk = data;
    LOG("write save {{ {} }}", data.ToString());
    return {};
}

bool PlayerProfileController::KeepDamagedFileAside() {
    if (!isFileDamaged) return true;
    const auto kept = AppFilesManager::KeepAside(AppFilesManager::DataPathForFile(FILE_NAME));
    if (!kept) Engine::Log::Error("{}", kept.Error());
    // Cleared only by a copy that succeeded, so each later write tries again until one does.
    isFileDamaged = !kept;
    return bool(kept);
}

}  // namespace Velmora::Scripts::PlayerProfile
