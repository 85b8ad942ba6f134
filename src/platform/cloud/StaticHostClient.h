#pragma once

#include <mutex>
#include <stop_token>

#include "engine/core/Worker.h"
#include "platform/cloud/CloudClient.h"

namespace Platform {

struct Device;

/// A back end that is nothing but a static file host, with "remoteConfig.json" at its root.
class StaticHostClient final : public ICloudClient {
public:
    StaticHostClient(Device& device, std::string baseUrl, std::string cacheFile);
    ~StaticHostClient() override;

    /// The address of a file below `base`.
    static std::string Join(std::string base, const std::string& path);

    void CheckAndFixDependencies(Answer<> answer) override;
    void SignInAnonymously(Answer<User> answer) override;
    void GetDownloadUrl(const std::string& bucket, const std::string& path, Answer<std::string> answer) override;

    void SetConfigDefaults(std::map<std::string, std::string> values) override { defaults = std::move(values); }
    void FetchConfig(std::chrono::seconds cacheExpiration, Answer<> answer) override;
    void ActivateFetchedConfig() override;
    std::string ConfigText(const std::string& key) const override;
    bool ConfigFlag(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    template <class T>
    void Reply(Answer<T> answer, Engine::Result<T> result);
    void LoadCache();
    Engine::Result<> Download(int64_t now);

    Device& device;
    const std::string configUrl;
    const std::string cacheFile;
    const bool hasHost;
    Values defaults;
    Values active;
    std::optional<int64_t> cachedAt;  ///< Seconds of the calendar clock.

    std::mutex mutex;
    Values fetched;  ///< Guarded by `mutex`.

    std::stop_source stop;
    /// A second thread, so that a slow fetch holds up no other answer.
    Engine::Worker worker{Engine::Worker::AtExit::Drop, 2};
};

}  // namespace Platform
