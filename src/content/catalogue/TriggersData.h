#pragma once

#include <vector>

#include "content/settings/TriggerSettings.h"
#include "engine/assets/LazyAsset.h"

/// The triggers whose settings are built into the app.
struct TriggersData {
    /// The app's own.
    static std::shared_ptr<TriggersData> FromResources();

    /// Each is named by its trigger's id.
    std::vector<Engine::LazyAsset<TriggerSettings>> triggerSettings;

    /// Null when none has exactly this id.
    std::shared_ptr<TriggerSettings> TriggerSettingsWithID(const std::string& id) const {
        for (const auto& settings : triggerSettings) {
            if (settings.Name() == id) return settings.Get();
        }
        return nullptr;
    }
};
