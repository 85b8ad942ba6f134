/*
 * Joins the trigger catalogue, the player's own slimes and the favourites into lists of UI
 * records, and fetches the full settings behind a record. Initialize reads the catalogue first and
 * fills the lists once the icons are there. Settings from bundles arrive through
 * LoadTriggerSettingsWithID and OnSettingsLoaded, which serve one request at a time, the latest.
 * Changes to slimes and favourites go to the profile first and to the lists only when that has
 * worked.
 */
#include "content/catalogue/DataCommutator.h"

#include <fmt/core.h>

#include <algorithm>
#include <typeinfo>

#include "content/bundles/BundlesManager.h"
#include "content/bundles/FmodBundles.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/TriggersData.h"
#include "content/config/ConfigReader.h"
#include "content/profile/DataMigrationController.h"
#include "content/profile/PlayerProfileController.h"
#include "content/settings/SlimeCreationSettings.h"
#include "engine/core/Log.h"

namespace {

/// Why settings from a bundle cannot stand for the trigger of that id, or empty when they can. Those of user-made
/// slimes and of the photo slime are made by the app itself, and need what only it gives them.
std::string FaultInBundleSettings(const std::string& id, const TriggerSettings* settings) {
    if (!settings) return "it holds no settings that can be read";
    // The ids must match exactly, case included: settings with the id Frog are refused for the
    // bundle frog.
    if (settings->id != id) return fmt::format("it holds the toy {}", settings->id);
    const bool isPicture = settings->InGameSettingsAs<TriggerInGameSettings2D>() != nullptr;
    const auto* slime = settings->InGameSettingsAs<TriggerInGameSettings3D>();
    // typeid compares the exact class, so settings of a class derived from TriggerInGameSettings3D
    // are turned down here.
    const bool isPlainSlime = slime && typeid(*slime) == typeid(TriggerInGameSettings3D);
    if (!isPicture && !isPlainSlime) return "its inGameSettings are of a kind that a bundle cannot bring";
    return {};
}

DataCommutator::Record FindIn(const TriggerUISettingsList& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &TriggerUISettingsBase::id);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

DataCommutator::DataCommutator(TriggersData& triggersData, SlimeCreationSettings& creationSettings,
                               Velmora::Scripts::PlayerProfile::PlayerProfileController& profile,
                               Tessavo::BundlesSystem::BundlesManager& bundlesManager,
                               Tessavo::ApplicationUtils::ConfigReader& configReader,
                               Velmora::Scripts::Triggers::IconsLoader& iconsLoader, FmodBundles& fmodBundles,
                               Velmora::Managers::DataMigrationController& migration)
    : triggersData(triggersData),
      creationSettings(creationSettings),
      profile(profile),
      bundlesManager(bundlesManager),
      configReader(configReader),
      iconsLoader(iconsLoader),
      fmodBundles(fmodBundles),
      migration(migration) {}

// The catalogue has to be read before the slots are filled from it. When the icons are already
// there the slots are filled at once, because waiting for Ready would miss a signal already given.
// Until the atlas arrives the lists stay empty.
void DataCommutator::Initialize() {
    FillLoadableTriggerSettings();
    if (iconsLoader.IsReady()) return FillTriggerScrollSlotSettings();
    iconsLoader.Ready.Add(this, &DataCommutator::FillTriggerScrollSlotSettings);
}

void DataCommutator::Dispose() {
    iconsLoader.Ready.Remove(this);
}

DataCommutator::Record DataCommutator::GetTriggerUISettingsWithId(const std::string& id) const {
    return FindIn(all, id);
}

DataCommutator::Record DataCommutator::GetTriggerUiSettingsBase(const std::string& id) const {
    // User-made slimes are searched first, so a slime wins over a catalogue record with the same
    // id.
    const Record slime = FindIn(userMade, id);
    return slime ? slime : FindIn(all, id);
}

bool DataCommutator::IsSettingsFromBundle(const std::string& id) const {
    return std::ranges::any_of(triggerSettingsDTOs, [&](const TriggerSettingsDTO& record) {
        return record.Id == id &&
               (record.StorageType == StorageType::BundleEmbeded || record.StorageType == StorageType::BundleRemote);
    });
}

std::shared_ptr<TriggerSettings> DataCommutator::GetTriggerSettingsWithId(const std::string& id) {
    // Built-in settings come first; any other id gets the slime sample, whether or not a slime of
    // that id exists.
    const auto builtIn = triggersData.TriggerSettingsWithID(id);
    return builtIn ? builtIn : GetUsersTriggerSettings(id);
}

std::shared_ptr<TriggerSettings> DataCommutator::GetUsersTriggerSettings(const std::string& id) {
    // One sample is copied once and then rewritten on each call, so a pointer returned earlier
    // shows the slime asked for last. Without a sample the answer is null.
    if (!cacheDefaultTriggerSettings) cacheDefaultTriggerSettings = creationSettings.CopySample();
    if (!cacheDefaultTriggerSettings) return nullptr;
    TriggerSettings& settings = *cacheDefaultTriggerSettings;

    const auto& slimes = profile.GetCreativeTriggersList();
    if (const auto slime = std::ranges::find(slimes, id, &TriggerContainer::Id); slime != slimes.end()) {
        // Only 3D settings take the slime's look; vibration and sound bank are set either way.
        if (auto* inGame = settings.InGameSettingsAs<TriggerInGameSettings3D>()) {
            inGame->UpdateSettings3D(creationSettings.GetMaterialOrFirst(slime->Material),
                                     creationSettings.GetBackgorundMaterial(), slime->Color, slime->Intensive,
                                     slime->TriggerSettings, slime->DecorationIDs, {});
        }
        settings.vibrationType = slime->Vibration;
        settings.soundBank = slime->BankName;
    }
    settings.id = id;
    return cacheDefaultTriggerSettings;
}

void DataCommutator::LoadTriggerSettingsWithID(const std::string& id,
                                               Engine::Callback<std::shared_ptr<TriggerSettings>> callback) {
    // Both fields are set before the request, because an answer can come before LoadObjectFromPath
    // returns. With A requested and then B, the callback of A is replaced, and the answer for A no
    // longer matches the latest id and only closes its bundle.
    latestRequestedId = id;
    saveCallback = std::move(callback);
    const auto onLoaded = [this, id](std::shared_ptr<TriggerSettings> settings) { OnSettingsLoaded(id, settings); };
    bundlesManager.LoadObjectFromPath<TriggerSettings>(id, id, {this, onLoaded});
}

void DataCommutator::CancelTriggerSettingsLoad() {
    // With the id cleared, an answer still under way counts as overtaken, so its bundle is closed
    // and nobody is called.
    latestRequestedId.clear();
    saveCallback = nullptr;
}

void DataCommutator::UnloadTriggerSettingsWithId(const std::string& id) {
    bundlesManager.UnLoadResourcesFromBundle(id);
}

Engine::Result<> DataCommutator::WriteNewTrigger(const TriggerContainer& newTriggerContainer) {
    return profile.AddTrigger(newTriggerContainer);
}

Engine::Result<> DataCommutator::RemoveTrigger(const std::string& id) {
    const Record slime = FindIn(userMade, id);  // Keeps `id` alive, should it be the record's own.
    // The save decides: if it fails, favourites and lists stay as they were. Once it has worked
    // the method reports success, even when the favourite or the UI record makes trouble.
    if (auto removed = profile.RemoveTrigger(id); !removed) return removed;
    // A favourite left behind names nothing, and is harmless.
    if (const auto unfavored = RemoveFromFavorites(id); !unfavored) Engine::Log::Error("{}", unfavored.Error());
    if (!slime) {
        Engine::Log::Error("Can't find UI setting for id: {}", id);
        return {};
    }
    std::erase(userMade, slime);
    return {};
}

int DataCommutator::CreativeTriggerCount() const {
    return int(profile.GetCreativeTriggersList().size());
}

bool DataCommutator::IsFavoriteTrigger(const std::string& id) const {
    return std::ranges::count(favoritesTriggerList, id) > 0;
}

Engine::Result<> DataCommutator::AddToFavorites(const std::string& id) {
    // A trigger that is already a favourite, or has no record, counts as success and nothing is
    // written.
    const Record record = IsFavoriteTrigger(id) ? nullptr : FindOrLog(id);
    if (!record) return {};
    // The two lists change only after the profile has taken the favourite, so a failed write
    // leaves them as they were.
    if (auto added = profile.AddTriggerToFavorite(id); !added) return added;
    favoritesTriggerList.push_back(id);
    favorites.push_back(record);
    return {};
}

Engine::Result<> DataCommutator::RemoveFromFavorites(const std::string& id) {
    const Record record = IsFavoriteTrigger(id) ? FindOrLog(id) : nullptr;
    if (!record) return {};
    if (auto removed = profile.RemoveTriggerFromFavorite(id); !removed) return removed;
    // The record's own id is used because `id` may refer to a string inside this very list, which
    // changes while it is being erased from. The local `record` keeps its id alive throughout.
    std::erase(favoritesTriggerList, record->id);
    std::erase(favorites, record);
    return {};
}

void DataCommutator::FillLoadableTriggerSettings() {
    triggerSettingsDTOs.clear();
    if (!isIgnoreConfig) {
        auto config =
            configReader.LoadConfigWithCheckDownloadedOrLoadLocal<TriggersDataConfig>(TriggersDataConfig::FILE_NAME);
        // A config that cannot be read leaves the catalogue empty; the built-in triggers do not
        // step in for it.
        if (config) triggerSettingsDTOs = std::move(config->triggerSettings);
        return;
    }
    for (const auto& asset : triggersData.triggerSettings) {
        if (!asset.Get()) continue;
        TriggerSettingsDTO& record = triggerSettingsDTOs.emplace_back(TriggerSettingsDTO::Convert(*asset.Get()));
        // Whatever the asset says, a trigger listed this way counts as built in and free.
        record.StorageType = StorageType::Embeded;
        record.AvailabilityType = TriggerAvailabilityType::Free;
    }
}

// Appends to the lists without clearing them, so it must run only once per object or the records
// would double.
void DataCommutator::FillTriggerScrollSlotSettings() {
    auto& slimes = profile.GetCreativeTriggersList();
    if (migration.ValidateCreativeTriggers(slimes)) {
        if (const auto written = profile.ReWriteCreativeTriggersListInSave(); !written) {
            Engine::Log::Error("{}", written.Error());
            migration.ValidateCreativeTriggers(slimes);  // Plays them migrated; the file follows at the next write.
        }
    }
    // Has to be in place before the last loop, where IsFavoriteTrigger reads it.
    favoritesTriggerList = profile.GetFavoritesList();

    for (const TriggerSettingsDTO& record : triggerSettingsDTOs) {
        all.push_back(std::make_shared<EmbededTriggerUISettings>(record, iconsLoader.GetSpriteByName(record.Id)));
    }
    for (const TriggerContainer& slime : slimes) {
        // Both lists share one record. In `all` the slimes follow the catalogue.
        userMade.push_back(all.emplace_back(std::make_shared<UserTriggerUISettings>(slime)));
    }
    // Favourites take the order of `all`, not the order in which they were chosen. An id without a
    // record stays in favoritesTriggerList but adds nothing here.
    for (const Record& record : all) {
        if (IsFavoriteTrigger(record->id)) favorites.push_back(record);
    }
    // Set before the event, so that a listener already finds the lists marked as filled.
    isTriggersContentFilled = true;
    OnTriggersContentFilled.Raise();
}

void DataCommutator::OnSettingsLoaded(const std::string& id, std::shared_ptr<TriggerSettings> settings) {
    // An overtaken trigger is never shown, so nobody else would close its bundle.
    if (id != latestRequestedId) return UnloadTriggerSettingsWithId(id);
    // A bundle that did not open arrives here as null settings and is treated like one with the
    // wrong content: it is set aside, and the caller gets null.
    if (const std::string fault = FaultInBundleSettings(id, settings.get()); !fault.empty()) {
        Engine::Log::Error("The toy of the bundle {} cannot be played: {}", id, fault);
        bundlesManager.SetAsideDownload(id);
        settings = nullptr;
    }
    saveCallback.CallOnce(settings);
    // The caller has its settings before the bank starts loading, so the sound may be ready later
    // than the toy.
    if (settings) fmodBundles.LoadBankFromBundles(settings->soundBank);
}

DataCommutator::Record DataCommutator::FindOrLog(const std::string& id) const {
    const Record record = GetTriggerUiSettingsBase(id);
    if (!record) Engine::Log::Error("Can't find UI setting for id: {}", id);
    return record;
}
