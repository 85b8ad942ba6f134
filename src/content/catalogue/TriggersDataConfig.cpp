/*
 * Turns the catalogue file's text into records, and built-in settings into the same kind of
 * record, so that both sources can feed one list.
 */
#include "content/catalogue/TriggersDataConfig.h"

#include "content/config/JsonRecord.h"
#include "content/settings/TriggerSettings.h"

namespace {

TriggerSettingsDTO ReadTrigger(const Engine::Json& json) {
    using JsonRecord::Read;
    // A field that Read does not assign keeps its default: empty text, the enum's zero value or
    // false.
    TriggerSettingsDTO trigger;
    Read(json, "Id", trigger.Id);
    Read(json, "Category", trigger.Category);
    Read(json, "AvailabilityType", trigger.AvailabilityType);
    Read(json, "TriggerType", trigger.TriggerType);
    Read(json, "StorageType", trigger.StorageType);
    Read(json, "BankName", trigger.BankName);
    Read(json, "IsClearable", trigger.IsClearable);
    return trigger;
}

}  // namespace

TriggerSettingsDTO TriggerSettingsDTO::Convert(const TriggerSettings& settings) {
    // Filled by position, so this order must follow the declaration of TriggerSettingsDTO;
    // soundBank lands in BankName.
    return {settings.id,          settings.category,    settings.triggerAvailabilityType,
            settings.triggerType, settings.storageType, settings.soundBank,
            settings.isClearable};
}

Engine::Result<TriggersDataConfig> TriggersDataConfig::Parse(std::string_view text) {
    return JsonRecord::Parse<TriggersDataConfig>(text, [](const Engine::Json& root, TriggersDataConfig& config) {
        JsonRecord::ReadList(root, "triggerSettings", config.triggerSettings, ReadTrigger);
    });
}
