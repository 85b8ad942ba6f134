/*
 * Stands between the provider and its users, passing on both provider events and answering with
 * empty values until Ready has come. Initialize must run before the provider raises them, since
 * nothing here catches up on a missed event.
 */
#include "services/remoteconfig/RemoteConfigKeeper.h"

#include "engine/core/Log.h"

namespace Tessavo::RemoteConfig {

void RemoteConfigKeeper::Initialize() {
    if (!provider) return Engine::Log::Info("RemoteConfigKeeper : provider is missed");
    provider->StartInitialization.Add(this, [this] { StartInitializeProvider.Raise(); });
    provider->Ready.Add(this, [this] {
        // Set before the event, so that a subscriber reading values in its callback already gets
        // the provider's.
        isFetchComplete = true;
        ActivateProvider.Raise();
    });
}

void RemoteConfigKeeper::Dispose() {
    if (!provider) return;
    provider->StartInitialization.Remove(this);
    provider->Ready.Remove(this);
}

std::string RemoteConfigKeeper::GetStringValues(const std::string& key) const {
    // Only a provider's event sets the flag, so a true flag also means that the provider is not
    // null.
    return isFetchComplete ? provider->GetStringValues(key) : "";
}

bool RemoteConfigKeeper::GetBoolValues(const std::string& key) const {
    return isFetchComplete && provider->GetBoolValues(key);
}

void RemoteConfigKeeper::Subscribe(Engine::Callback<> callback, Engine::Callback<> startInitCallback) {
    ActivateProvider.Add(std::move(callback));
    if (startInitCallback) StartInitializeProvider.Add(std::move(startInitCallback));
}

void RemoteConfigKeeper::UnSubscribe(const Engine::Tracked* owner) {
    ActivateProvider.Remove(owner);
    StartInitializeProvider.Remove(owner);
}

}  // namespace Tessavo::RemoteConfig
