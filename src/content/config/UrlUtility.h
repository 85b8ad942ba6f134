/*
 * Builds the slash-separated paths under which this platform and app version keep their files, and
 * can add a random query to an address so that a cache keyed by the whole URL misses.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "app/files/AppConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace Tessavo::ApplicationUtils {

/// Where this build's files lie in cloud storage.
class UrlUtility {
public:
    std::string GetRootFolderUrl() const { return fmt::format("{0}/{1}", platformCode, version); }
    // For version 1.2 and path "a.json" this gives the platform code followed by "/1.2/a.json".
    std::string CollectUrl(const std::string& path) const { return fmt::format("{0}/{1}", GetRootFolderUrl(), path); }

    static std::string GetUrlForFileWithoutNativeCache(const std::string& url) {
        return fmt::format("{}?t={}", url, Engine::Random::Range(0, 99999999));
    }

private:
    std::string platformCode = AppConstants::PlatformCode();
    std::string version{Engine::Application::Version()};
};

}  // namespace Tessavo::ApplicationUtils
