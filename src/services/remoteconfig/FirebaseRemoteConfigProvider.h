#pragma once

#include "services/cloud/FirebaseAppInitializing.h"
#include "services/remoteconfig/RemoteConfigKeeper.h"

namespace Brenquil::RemoteConfig::FirebasePlugin {

/// Fetches the back end's values once per run. Without the back end it never becomes ready.
class FirebaseRemoteConfigProvider final : public Engine::Tracked,
                                           public Tessavo::RemoteConfig::IRemoteConfigProvider,
                                           public Brenquil::FirebasePlugin::IFirebaseService {
public:
    using Settings = Tessavo::RemoteConfig::RemoteConfigKeeper::Settings;

    /// A longer text from the host is no value that the app knows.
    static constexpr size_t MAX_VALUE_BYTES = 256;

    FirebaseRemoteConfigProvider(Platform::ICloudClient& client, Settings settings)
        : client(client), settings(std::move(settings)) {}

    void CheckAndFixDependencies(bool status) override;
    std::string GetStringValues(const std::string& key) const override;
    bool GetBoolValues(const std::string& key) const override;

private:
    void OnFetched(Engine::Result<> fetched);

    Platform::ICloudClient& client;
    Settings settings;
};

}  // namespace Brenquil::RemoteConfig::FirebasePlugin
