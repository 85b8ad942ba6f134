#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Tessavo::BundlesSystem {

struct AssetsItem {
    std::string AssetName;  ///< With its extension. Also the preference key of the stored copy's version.
    int Version = 0;
};

/// The files that every start brings up to date.
struct AssetsConfig {
    static constexpr const char* FILE_NAME = "assetsConfig.json";
    static Engine::Result<AssetsConfig> Parse(std::string_view text);

    std::vector<AssetsItem> AllDynamicContent;
};

}  // namespace Tessavo::BundlesSystem
