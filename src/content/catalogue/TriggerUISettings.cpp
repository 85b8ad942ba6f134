/*
 * Builds what a slot shows from either of two sources: a catalogue record with its icon, or a
 * slime from the user's profile. Both pass through the base constructor, so lists can hold them
 * side by side. A catalogue title is translated from the id, while a slime's title is the name
 * stored with it.
 */
#include "content/catalogue/TriggerUISettings.h"

#include "app/debug/AppDebugModes.h"
#include "content/catalogue/TriggersDataConfig.h"
#include "content/profile/SaveData.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"

// The initialisers follow the members' declaration order, which differs from the parameters'
// order: category comes third here but fifth among the members.
TriggerUISettingsBase::TriggerUISettingsBase(std::string id, std::string title, TriggerCategory category,
                                             TriggerAvailabilityType availability, TriggerType triggerType,
                                             StorageType storageType, std::string bankName, bool isClearable)
    : id(std::move(id)),
      mainTitleName(std::move(title)),
      triggerAvailabilityType(availability),
      triggerType(triggerType),
      category(category),
      storageType(storageType),
      bankName(std::move(bankName)),
      isClearable(isClearable) {}

// TriggerLocalizedName can be called before the base exists because it is static.
EmbededTriggerUISettings::EmbededTriggerUISettings(const TriggerSettingsDTO& record,
                                                   std::shared_ptr<Engine::Sprite> icon)
    : TriggerUISettingsBase(record.Id, TriggerLocalizedName(record.Id), record.Category, record.AvailabilityType,
                            record.TriggerType, record.StorageType, record.BankName, record.IsClearable),
      uiIconSprite(std::move(icon)) {}

std::string EmbededTriggerUISettings::TriggerLocalizedName(const std::string& id) {
    std::string title = Engine::Localization::Translate(TRIGGER_TITLE_CATEGORY + id);
    // A missing title is reported in this debug mode only; the caller gets the empty text either
    // way.
    if (title.empty() && Tessavo::ApplicationUtils::AppDebugModes::COMMON()) {
        Engine::Log::Error("can't find translation for trigger with id: {}", id);
    }
    return title;
}

// The profile stores none of the catalogue's kinds, so they are fixed here: free, embedded and not
// clearable.
UserTriggerUISettings::UserTriggerUISettings(const Velmora::Scripts::PlayerProfile::TriggerContainer& slime)
    : TriggerUISettingsBase(slime.Id, std::string(Engine::Utf8::Cut(slime.Name, MAX_NAME_CHARACTERS)),
                            TriggerCategory::User, TriggerAvailabilityType::Free, TriggerType::User3DTrigger,
                            StorageType::Embeded, slime.BankName, false),
      material(slime.Material),
      color(slime.Color),
      decorationIDs(slime.DecorationIDs) {}
