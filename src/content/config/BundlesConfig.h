#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Tessavo::BundlesSystem {

struct BundleInfoContainer {
    std::string BundleName;  ///< Without the extension.
    int Version = 0;
    bool IsLocal = false;  ///< Ships with the app; any other is downloaded.

    bool operator==(const BundleInfoContainer& other) const {
        return BundleName == other.BundleName && IsLocal == other.IsLocal;
    }
};

/// Which bundles exist. One that is not listed counts as shipped, present and of version 0.
struct BundlesConfig {
    static constexpr const char* FILE_NAME = "bundlesConfig.json";
    static constexpr const char* BUNDLE_EXTENSION = ".vidnet3d";
    static Engine::Result<BundlesConfig> Parse(std::string_view text);

    std::vector<BundleInfoContainer> AllBundlesInfoList;
};

/// Only the search of the list ignores case: files and preferences go by the name as it is given.
namespace BundlesConfigExtension {

const BundleInfoContainer* GetInfoAboutBundle(const std::string& bundleName, const BundlesConfig& config);
bool IsExternalBundle(const BundlesConfig& config, const std::string& bundleName);
int GetBundleVersion(const BundlesConfig& config, const std::string& bundleName);
bool IsNeedToUpdateBundle(const BundlesConfig& config, const std::string& bundleName);
bool IsBundleExistAndValid(const BundlesConfig& config, const std::string& bundleName);

}  // namespace BundlesConfigExtension

struct SceneInBundlesConfig {
    std::vector<std::string> ScenesList;
};

}  // namespace Tessavo::BundlesSystem
