#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/settings/TriggerInGameSettings.h"
#include "content/settings/TriggerKinds.h"
#include "platform/device/Vibration.h"

namespace Engine {
class AssetReader;
}

/// A three-band equaliser, in dB from -80 to 10.
struct Eq {
    int low = 0;
    int mid = 0;
    int high = 0;
};

/// All that makes one trigger. A copy shares `inGameSettings` with its source.
struct TriggerSettings {
    static constexpr std::string_view TYPE = "TriggerSettings";
    static std::shared_ptr<TriggerSettings> Read(Engine::AssetReader& reader);

    TriggerType triggerType = TriggerType::None;
    std::string id;
    int version = 1;
    StorageType storageType = StorageType::BundleEmbeded;
    std::shared_ptr<TriggerInGameSettingsBase> inGameSettings;
    std::string soundBank;
    Eq musicSettings;
    Brenquil::VibrationPlugin::VibrationType vibrationType{};
    TriggerCategory category = TriggerCategory::None;
    TriggerAvailabilityType triggerAvailabilityType = TriggerAvailabilityType::None;
    bool isClearable = false;

    /// Null when the in-game settings are of another kind.
    template <class Kind>
    Kind* InGameSettingsAs() const {
        return dynamic_cast<Kind*>(inGameSettings.get());
    }
};
