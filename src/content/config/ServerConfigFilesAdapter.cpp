/*
 * Reads the configuration texts shipped with the app into memory and finds them again by name.
 * FromResources fills allConfigs, which Find then searches for GetConfigByName. A file that cannot
 * be read is logged and left out, so a later request for it simply finds no text.
 */
#include "content/config/ServerConfigFilesAdapter.h"

#include "app/debug/AppDebugModes.h"
#include "app/values/Extension.h"
#include "engine/assets/Resources.h"

namespace Tessavo::ApplicationUtils {

std::shared_ptr<ServerConfigFilesAdapter> ServerConfigFilesAdapter::FromResources() {
    auto adapter = std::make_shared<ServerConfigFilesAdapter>();
    adapter->isSafeModeForLaunch = true;
    for (const std::string file :
         {"bundlesConfig.json", "assetsConfig.json", "triggersDataConfig.json", "localization.txt"}) {
        auto text = Engine::Resources::ReadFile("configs/" + file);
        if (text) {
            // Cuts at the last dot, so "localization.txt" is stored as "localization".
            adapter->allConfigs.push_back({file.substr(0, file.rfind('.')), std::move(*text)});
        } else {
            Engine::Log::Error("{}", text.Error());
        }
    }
    return adapter;
}

void ServerConfigFilesAdapter::Initialize() {
    DebugTopic{AppDebugModes::COMMON}("Initialize : ServerConfigFilesAdapter");
}

void ServerConfigFilesAdapter::LogUnparsable(const std::string& error) {
    Engine::Log::Write(Engine::LogType::Exception, "Don't panic, next exception is processed!");
    Engine::Log::Write(Engine::LogType::Exception, error);
}

const Engine::TextAsset* ServerConfigFilesAdapter::Find(const std::string& configName) const {
    for (const Engine::TextAsset& asset : allConfigs) {
        // The stored name is sought inside the requested one, so "assetsConfig.json" matches the
        // entry "assetsConfig". The pointer leads into allConfigs and must not outlive a change to
        // it.
        if (Extension::ContainsAnyCaseInvariant(configName, asset.name)) return &asset;
    }
    return nullptr;
}

}  // namespace Tessavo::ApplicationUtils
