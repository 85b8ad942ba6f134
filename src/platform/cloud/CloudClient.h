#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Result.h"

namespace Platform {

/// The cloud back end. Call it on the main thread; it answers on a thread of its own, within a bounded time.
class ICloudClient {
public:
    template <class T = void>
    using Answer = std::function<void(Engine::Result<T>)>;

    struct User {
        std::string displayName;
        std::string id;
    };

    virtual ~ICloudClient() = default;

    virtual void CheckAndFixDependencies(Answer<> answer) = 0;
    virtual void SignInAnonymously(Answer<User> answer) = 0;
    virtual void GetDownloadUrl(const std::string& bucket, const std::string& path, Answer<std::string> answer) = 0;

    virtual void SetConfigDefaults(std::map<std::string, std::string> defaults) = 0;
    /// Values fetched less than `cacheExpiration` ago are served without a request.
    virtual void FetchConfig(std::chrono::seconds cacheExpiration, Answer<> answer) = 0;
    virtual void ActivateFetchedConfig() = 0;
    /// The active value, else the default, else empty or false.
    virtual std::string ConfigText(const std::string& key) const = 0;
    virtual bool ConfigFlag(const std::string& key) const = 0;
};

}  // namespace Platform
