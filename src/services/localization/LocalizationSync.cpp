/*
 * Imports the translation table in the constructor and again whenever a content load succeeds for
 * this config name. Each load goes through UpdateLocalization, which also has the texts localized
 * anew. Dispose ends the subscription, after which only a direct call refreshes the table.
 */
#include "services/localization/LocalizationSync.h"

#include "content/config/ConfigReader.h"
#include "content/download/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"

namespace Brenquil::Localization {

using Tessavo::BundlesSystem::ContentLoader;

LocalizationSync::LocalizationSync(Tessavo::ApplicationUtils::ConfigReader& configReader) : configReader(configReader) {
    // The built-in table lies beneath, so that a text which the downloaded one brings unfit keeps the built-in one.
    if (const auto builtIn = configReader.GetConfigFromDefault<std::string>(CONFIG_NAME)) {
        [[maybe_unused]] const auto imported = Engine::Localization::ImportCsv(*builtIn);
    }
    LoadAndUpdateCSVData();
    ContentLoader::ContentLoadSuccessEvent.Add(this, &LocalizationSync::ContentLoader_OnContentLoadSuccess);
}

void LocalizationSync::Dispose() {
    ContentLoader::ContentLoadSuccessEvent.Remove(this);
}

void LocalizationSync::LoadAndUpdateCSVData() {
    // With no config to load, an empty string goes to the import.
    UpdateLocalization(configReader.LoadConfigWithCheckDownloadedOrLoadLocal<std::string>(CONFIG_NAME).value_or(""));
}

void LocalizationSync::UpdateLocalization(const std::string& csvData) {
    const auto imported = Engine::Localization::ImportCsv(csvData);
    if (!imported) Engine::Log::Error("Parse CSV error : {}", imported.Error());
    // Runs even after a failed import, so the texts are refreshed from whatever terms are held
    // then.
    Engine::Localization::LocalizeAll();
}

void LocalizationSync::ContentLoader_OnContentLoadSuccess(const std::string& configName) {
    // The event names the config that arrived, and others are ignored.
    if (configName == CONFIG_NAME) LoadAndUpdateCSVData();
}

}  // namespace Brenquil::Localization
