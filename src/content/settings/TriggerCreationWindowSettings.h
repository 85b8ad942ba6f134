#pragma once

#include <string>

#include "content/settings/TriggerKinds.h"
#include "platform/device/Vibration.h"

namespace TriggerCustomTools {

/// What an authoring tool starts a new trigger from. The running app does not read it.
struct TriggerCreationWindowSettings {
    std::string triggerId;
    TriggerType triggerType = TriggerType::None;
    StorageType storageType = StorageType::Embeded;
    Brenquil::VibrationPlugin::VibrationType vibrationType{};
    TriggerCategory triggerCategory = TriggerCategory::Slime;
    TriggerAvailabilityType availabilityType = TriggerAvailabilityType::Free;
    bool isClearable = false;
};

}  // namespace TriggerCustomTools
