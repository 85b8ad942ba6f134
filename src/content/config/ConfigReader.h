#pragma once

#include "app/files/AppFilesManager.h"
#include "content/config/ServerConfigFilesAdapter.h"
#include "engine/core/Log.h"

namespace Tessavo::ApplicationUtils {

/// Reads a configuration by file name. `T` is `std::string` for the text itself, or a record with a static `Parse`.
class ConfigReader {
public:
    explicit ConfigReader(const ServerConfigFilesAdapter& adapter) : adapter(adapter) {}

    /// The preference that names the app version which stored a downloaded text.
    static std::string AppVersionKey(const std::string& configName) { return configName + "_AppVer."; }

    void Initialize();

    /// The downloaded copy when there is a good one, else the built-in copy. A downloaded copy that is of no use, for
    /// damage, for its size or for the version that stored it, is forgotten, so that it is fetched again; one that
    /// cannot be read for now is left alone.
    template <class T>
    std::optional<T> LoadConfigWithCheckDownloadedOrLoadLocal(const std::string& nameConfig) const {
        if (IsExistConfig(nameConfig)) {
            if (IsNeedReadFromLocalConfig(nameConfig)) {
                ForgetDownloaded(nameConfig, "it was stored by another version of the app");
            } else if (const auto text = LoadContentFromConfig(nameConfig); !text) {
                if (IsOfNoUse(text.Code())) {
                    ForgetDownloaded(nameConfig, text.Error());
                } else {
                    Engine::Log::Error("{}", text.Error());
                }
            } else if (auto downloaded = ServerConfigFilesAdapter::LoadFromJSON<T>(*text); !downloaded) {
                ForgetDownloaded(nameConfig, "it does not parse");
            } else if (const auto usable = CheckDownloaded(nameConfig, *text); !usable) {
                ForgetDownloaded(nameConfig, usable.Error());
            } else {
                return downloaded;
            }
        }
        return GetConfigFromDefault<T>(nameConfig);
    }

    /// The data folder's copy only.
    template <class T>
    std::optional<T> Load(const std::string& configName) const {
        const auto text = LoadContentFromConfig(configName);
        return text ? ServerConfigFilesAdapter::LoadFromJSON<T>(*text) : std::nullopt;
    }

    template <class T>
    std::optional<T> GetConfigFromDefault(const std::string& nameConfig) const {
        auto config = adapter.GetConfigByName<T>(nameConfig);
        LogDefault(nameConfig, config.has_value());
        return config;
    }

    template <class T>
    std::optional<T> LoadFromResources(const std::string& configName) const {
        return Parse<T>(ResourceText(configName));
    }

    Engine::Result<std::string> LoadContentFromConfig(const std::string& configName) const;
    /// With what can be deciphered of a damaged file, for a reader that salvages it.
    Engine::Result<Tessavo::ApplicationUtils::AppFilesManager::SalvagedText> SalvageContentFromConfig(
        const std::string& configName) const;
    bool IsExistConfig(const std::string& configName) const;
    bool IsNeedReadFromLocalConfig(const std::string& configName) const;

private:
    template <class T>
    static std::optional<T> Parse(const std::optional<std::string>& text) {
        return text ? ServerConfigFilesAdapter::LoadFromJSON<T>(*text) : std::nullopt;
    }
    static std::optional<std::string> ResourceText(const std::string& name);
    /// Damaged, or larger than any configuration.
    static bool IsOfNoUse(int readFailure);
    /// As a download must be: within the bounds of a text of its name.
    static Engine::Result<> CheckDownloaded(const std::string& configName, const std::string& text);
    static void ForgetDownloaded(const std::string& configName, const std::string& why);
    static void LogDefault(const std::string& nameConfig, bool isValid);

    const ServerConfigFilesAdapter& adapter;
};

}  // namespace Tessavo::ApplicationUtils
