#pragma once

#include <optional>
#include <vector>

#include "engine/assets/TextAsset.h"

namespace Tessavo::ApplicationUtils {

/// The built-in copy of every configuration.
class ServerConfigFilesAdapter {
public:
    /// Trust a downloaded text only if this version of the app stored it.
    bool isSafeModeForLaunch = false;
    /// Each is named after its file, without the extension.
    std::vector<Engine::TextAsset> allConfigs;

    /// The app's own, from the assets folder.
    static std::shared_ptr<ServerConfigFilesAdapter> FromResources();

    /// `T` is text, or a record with a static `Parse`. A text that does not parse is logged.
    template <class T>
    static std::optional<T> LoadFromJSON(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            auto record = T::Parse(text);
            if (record) return std::move(*record);
            LogUnparsable(record.Error());
            return std::nullopt;
        }
    }

    void Initialize();

    /// From the first text whose name is a part of `configName`, in any case.
    template <class T>
    std::optional<T> GetConfigByName(const std::string& configName) const {
        const Engine::TextAsset* asset = Find(configName);
        return asset ? LoadFromJSON<T>(asset->bytes) : std::nullopt;
    }

private:
    static void LogUnparsable(const std::string& error);
    const Engine::TextAsset* Find(const std::string& configName) const;
};

}  // namespace Tessavo::ApplicationUtils
