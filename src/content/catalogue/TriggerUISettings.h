#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/settings/TriggerKinds.h"
#include "engine/core/Math.h"

namespace Engine {
struct Sprite;
}
namespace Velmora::Scripts::PlayerProfile {
struct TriggerContainer;
}
struct TriggerSettingsDTO;

/// What a trigger's slot shows.
class TriggerUISettingsBase {
public:
    static constexpr const char* TRIGGER_TITLE_CATEGORY = "TriggersTitle/";
    /// The most of a user-made slime's name that is kept and shown: as much as a slot's title has room for.
    static constexpr size_t MAX_NAME_CHARACTERS = 32;

    std::string id;
    std::string mainTitleName;
    TriggerAvailabilityType triggerAvailabilityType;
    TriggerType triggerType;
    TriggerCategory category;
    StorageType storageType;
    std::string bankName;
    bool isClearable;

    TriggerUISettingsBase(std::string id, std::string title, TriggerCategory category,
                          TriggerAvailabilityType availability, TriggerType triggerType, StorageType storageType,
                          std::string bankName, bool isClearable);
    virtual ~TriggerUISettingsBase() = default;
};

/// A trigger of the catalogue.
class EmbededTriggerUISettings final : public TriggerUISettingsBase {
public:
    std::shared_ptr<Engine::Sprite> uiIconSprite;  ///< Null when the atlas has none.

    EmbededTriggerUISettings(const TriggerSettingsDTO& record, std::shared_ptr<Engine::Sprite> icon);

    /// Empty when there is no translation.
    static std::string TriggerLocalizedName(const std::string& id);
};

/// A user-made slime.
class UserTriggerUISettings final : public TriggerUISettingsBase {
public:
    std::string material;
    Engine::Color color;
    std::vector<std::string> decorationIDs;

    explicit UserTriggerUISettings(const Velmora::Scripts::PlayerProfile::TriggerContainer& slime);
};

using TriggerUISettingsList = std::vector<std::shared_ptr<TriggerUISettingsBase>>;
