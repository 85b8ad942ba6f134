#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/settings/TriggerKinds.h"
#include "engine/core/Result.h"

struct TriggerSettings;

/// One trigger of the catalogue. The fields' names are the file's.
struct TriggerSettingsDTO {
    static TriggerSettingsDTO Convert(const TriggerSettings& settings);

    /// Also names the trigger's bundle, icon and title.
    std::string Id;
    TriggerCategory Category{};
    TriggerAvailabilityType AvailabilityType{};
    ::TriggerType TriggerType{};
    ::StorageType StorageType{};
    std::string BankName;
    bool IsClearable = false;
};

struct TriggersDataConfig {
    static constexpr const char* FILE_NAME = "triggersDataConfig.json";
    static Engine::Result<TriggersDataConfig> Parse(std::string_view text);

    std::vector<TriggerSettingsDTO> triggerSettings;  ///< In the order shown.
};
