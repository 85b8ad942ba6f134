#pragma once

#include <map>

#include "content/catalogue/TriggerUISettings.h"
#include "content/catalogue/TriggersDataConfig.h"
#include "engine/core/Event.h"

class FmodBundles;
struct SlimeCreationSettings;
struct TriggersData;
namespace Tessavo::ApplicationUtils {
class ConfigReader;
}
namespace Tessavo::BundlesSystem {
class BundlesManager;
}
namespace Velmora::Managers {
class DataMigrationController;
}
namespace Velmora::Scripts::PlayerProfile {
class PlayerProfileController;
}
namespace Velmora::Scripts::Triggers {
class IconsLoader;
}

/// The trigger catalogue of one scene: which triggers exist, their settings, and the user's favourites and slimes.
/// Its lists are built once, when the icons have arrived. Changes reach the profile at once.
class DataCommutator : public Engine::Tracked {
public:
    using Record = std::shared_ptr<TriggerUISettingsBase>;
    using TriggerContainer = Velmora::Scripts::PlayerProfile::TriggerContainer;

    /// List the built-in triggers, all free, in place of the catalogue file's.
    bool isIgnoreConfig = false;
    Engine::Event<> OnTriggersContentFilled;

    DataCommutator(TriggersData& triggersData, SlimeCreationSettings& creationSettings,
                   Velmora::Scripts::PlayerProfile::PlayerProfileController& profile,
                   Tessavo::BundlesSystem::BundlesManager& bundlesManager,
                   Tessavo::ApplicationUtils::ConfigReader& configReader,
                   Velmora::Scripts::Triggers::IconsLoader& iconsLoader, FmodBundles& fmodBundles,
                   Velmora::Managers::DataMigrationController& migration);

    void Initialize();
    void Dispose();

    bool IsTriggersContentFilled() const { return isTriggersContentFilled; }
    const std::vector<TriggerSettingsDTO>& TriggerSettingsDTOs() const { return triggerSettingsDTOs; }

    /// The catalogue's triggers, then the user's. A slime removed in this scene stays on this list.
    const TriggerUISettingsList& GetAllTriggerScrollSlotSettings() const { return all; }
    const TriggerUISettingsList& GetFavoriteTriggerScrollSlotSettings() const { return favorites; }
    const TriggerUISettingsList& GetUserTriggerScrollSlotSettings() const { return userMade; }

    /// Null when there is none.
    Record GetTriggerUISettingsWithId(const std::string& id) const;
    /// The same, but a user-made slime wins over a catalogue trigger of the same id.
    Record GetTriggerUiSettingsBase(const std::string& id) const;

    bool IsSettingsFromBundle(const std::string& id) const;
    /// A built-in trigger's settings, or else a user-made slime's.
    std::shared_ptr<TriggerSettings> GetTriggerSettingsWithId(const std::string& id);
    /// Every call refills and returns the same object.
    std::shared_ptr<TriggerSettings> GetUsersTriggerSettings(const std::string& id);

    /// Only the latest request is answered, with null when its bundle is missing. The sound bank follows the answer.
    void LoadTriggerSettingsWithID(const std::string& id, Engine::Callback<std::shared_ptr<TriggerSettings>> callback);
    /// For when a trigger that needs no loading is chosen while another is still on its way.
    void CancelTriggerSettingsLoad();
    void UnloadTriggerSettingsWithId(const std::string& id);

    // A change that cannot be saved leaves the lists and the profile as they were, and is the answer.

    /// The new slime joins the lists in the next scene.
    Engine::Result<> WriteNewTrigger(const TriggerContainer& newTriggerContainer);
    Engine::Result<> RemoveTrigger(const std::string& id);
    int CreativeTriggerCount() const;

    bool IsFavoriteTrigger(const std::string& id) const;
    Engine::Result<> AddToFavorites(const std::string& id);
    Engine::Result<> RemoveFromFavorites(const std::string& id);

private:
    void FillLoadableTriggerSettings();
    void FillTriggerScrollSlotSettings();
    void OnSettingsLoaded(const std::string& id, std::shared_ptr<TriggerSettings> settings);
    Record FindOrLog(const std::string& id) const;

    TriggersData& triggersData;
    SlimeCreationSettings& creationSettings;
    Velmora::Scripts::PlayerProfile::PlayerProfileController& profile;
    Tessavo::BundlesSystem::BundlesManager& bundlesManager;
    Tessavo::ApplicationUtils::ConfigReader& configReader;
    Velmora::Scripts::Triggers::IconsLoader& iconsLoader;
    FmodBundles& fmodBundles;
    Velmora::Managers::DataMigrationController& migration;

    std::vector<TriggerSettingsDTO> triggerSettingsDTOs;
    TriggerUISettingsList all;
    TriggerUISettingsList favorites;
    TriggerUISettingsList userMade;
    std::vector<std::string> favoritesTriggerList;
    bool isTriggersContentFilled = false;

    std::shared_ptr<TriggerSettings> cacheDefaultTriggerSettings;
    std::string latestRequestedId;
    Engine::Callback<std::shared_ptr<TriggerSettings>> saveCallback;
};
