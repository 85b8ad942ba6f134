/*
 * Picks the provider in use, either straight from the settings or by a name from remote
 * configuration, and connects handlers to it. `Initialize` leads to `StarService` directly or
 * through `FetchComplete`. Handlers can be added only once a provider is chosen, which
 * `ReadyEvent` announces.
 */
#include "services/ads/AdvertisingManager.h"

#include <algorithm>

#include "app/values/Extension.h"
#include "engine/core/Log.h"
#include "services/remoteconfig/RemoteConfigKeeper.h"

namespace Tessavo::Ads {
namespace {

namespace Extension = ApplicationUtils::Extension;

constexpr Extension::EnumName<AdsProviderType> PROVIDER_NAMES[] = {{AdsProviderType::AdMob, "AdMob"},
                                                                   {AdsProviderType::VidnetAds, "VidnetAds"}};

}  // namespace

void AdvertisingManager::Initialize() {
    if (!settings.IsUseRemoteConfig) return StarService();
    if (!remoteConfigKeeper) return Engine::Log::Error("Can't find remoteConfig! See settings in ThirdPartyInstaller.");
    remoteConfigKeeper->Subscribe({this, &AdvertisingManager::FetchComplete});
    // When the values are already there, the choice is made now and does not wait for a later
    // notice.
    if (remoteConfigKeeper->IsFetchComplete()) FetchComplete();
}

void AdvertisingManager::Dispose() {
    Reset();
    if (remoteConfigKeeper) remoteConfigKeeper->UnSubscribe(this);
}

void AdvertisingManager::FetchComplete() {
    const std::string name = remoteConfigKeeper->GetStringValues(DEFAULT_PROVIDER_KEY);
    adsProvider = Extension::ToEnum(name, adsProvider, PROVIDER_NAMES);
    StarService();
}

void AdvertisingManager::Subscribe(const Handlers& handlers) {
    // Handlers given before a provider is chosen are dropped, not kept for later.
    if (!provider) return;
    provider->AdLoadedEvent.Add(handlers.onLoadedEvent);
    provider->AdUnAvailableContentEvent.Add(handlers.onUnAvailableContentEvent);
    provider->AdCompletedEvent.Add(handlers.onCompleteEvent);
    provider->AdStartedEvent.Add(handlers.onStartedEvent);
    provider->AdOpeningEvent.Add(handlers.onAdOpeningEvent);
    provider->AdClosedEvent.Add(handlers.onCloseEvent);
    provider->AdLeavingApplicationEvent.Add(handlers.onLeavingEvent);
    provider->AdRewardedEvent.Add(handlers.onRewardEvent);
    provider->AdFailedEvent.Add(handlers.onFailedEvent);
}

void AdvertisingManager::UnSubscribe(const Engine::Tracked* owner) {
    if (!provider) return;
    // These seven events have the same type and fit one loop; the reward and failure events carry
    // other arguments.
    for (auto* event : {&provider->AdLoadedEvent, &provider->AdUnAvailableContentEvent, &provider->AdCompletedEvent,
                        &provider->AdStartedEvent, &provider->AdOpeningEvent, &provider->AdClosedEvent,
                        &provider->AdLeavingApplicationEvent}) {
        event->Remove(owner);
    }
    provider->AdRewardedEvent.Remove(owner);
    provider->AdFailedEvent.Remove(owner);
}

void AdvertisingManager::StarService() {
    const auto chosen = std::ranges::find(adsProvidersList, adsProvider, &IAdvertisingProvider::GetAdsProviderType);
    // With no provider of the wanted type, an earlier choice stays in use and `ReadyEvent` is not
    // raised.
    if (chosen == adsProvidersList.end()) return;
    // `Reset` acts on `provider`, so it must come before the assignment to drop the old provider's
    // ads and not the new one's. On the first choice there is none, and it does nothing.
    Reset();
    provider = *chosen;
    provider->Initialization();
    ReadyEvent.Raise();
}

}  // namespace Tessavo::Ads
