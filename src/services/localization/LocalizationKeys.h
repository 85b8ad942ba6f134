#pragma once

#include "content/catalogue/TriggerUISettings.h"
#include "engine/text/Localization.h"

struct LocalizationKeys {
    /// A trigger's title in the present language.
    static std::string TriggerName(const std::string& id) {
        return Engine::Localization::Translate(TriggerUISettingsBase::TRIGGER_TITLE_CATEGORY + id);
    }
};
