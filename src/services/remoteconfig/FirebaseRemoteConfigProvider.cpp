/*
 * Waits for the back end's status: a true one announces the start, installs the defaults and
 * fetches, and the fetch's answer ends in Ready. The getters read from the client, and log each
 * value that they give out.
 */
#include "services/remoteconfig/FirebaseRemoteConfigProvider.h"

#include "app/debug/AppDebugModes.h"
#include "engine/core/OnMainThread.h"
#include "platform/cloud/CloudClient.h"

namespace Brenquil::RemoteConfig::FirebasePlugin {
namespace {

using namespace Tessavo::ApplicationUtils;
using namespace std::chrono_literals;

constexpr DebugTopic LOG{AppDebugModes::REQUESTS, "FirebaseRemoteConfigProvider"};
// Comes to 43,140 seconds, a minute under twelve hours.
constexpr std::chrono::seconds CACHE_EXPIRATION = 11h + 59min;

}  // namespace

void FirebaseRemoteConfigProvider::CheckAndFixDependencies(bool status) {
    // Without the back end no fetch starts, so Ready is not raised and the keeper goes on giving
    // empty values.
    if (!status) return;
    StartInitialization.Raise();
    std::map<std::string, std::string> defaultValues;
    // For a repeated key the last entry wins, as it does in the loop of GetStringValues, which has
    // no break.
    for (const auto& entry : settings.valuesList) defaultValues[entry.Key] = entry.Value;
    client.SetConfigDefaults(std::move(defaultValues));
    client.FetchConfig(AppConstants::DevelopmentMode() ? 0s : CACHE_EXPIRATION,
                       Engine::OnMainThread<Engine::Result<>>({this, &FirebaseRemoteConfigProvider::OnFetched}));
}

std::string FirebaseRemoteConfigProvider::GetStringValues(const std::string& key) const {
    std::string value = client.ConfigText(key);
    // A text of 256 bytes passes and one of 257 is refused; a key with no default then gives an
    // empty text.
    if (value.size() > MAX_VALUE_BYTES) {
        value.clear();  // The host's value is refused, and the default stands.
        for (const auto& entry : settings.valuesList) {
            if (entry.Key == key) value = entry.Value;
        }
    }
    LOG("GetValue ({0}: {1})", key, value);
    return value;
}

bool FirebaseRemoteConfigProvider::GetBoolValues(const std::string& key) const {
    const bool value = client.ConfigFlag(key);
    LOG("GetValue ({0}: {1})", key, value);
    return value;
}

void FirebaseRemoteConfigProvider::OnFetched(Engine::Result<> fetched) {
    if (fetched) {
        LOG("FetchAsync complete");
        // Activated before Ready is raised, so that listeners who read values at once get the
        // fetched ones.
        client.ActivateFetchedConfig();
    } else {
        LOG("FetchAsync error: {}", fetched.Error());
    }
    Ready.Raise();
}

}  // namespace Brenquil::RemoteConfig::FirebasePlugin
