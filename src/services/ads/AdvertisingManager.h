#pragma once

#include <vector>

#include "services/ads/IAdvertisingProvider.h"

namespace Tessavo::RemoteConfig {
class RemoteConfigKeeper;
}

namespace Tessavo::Ads {

/// Chooses one ad network and forwards requests to it; until it has chosen, they do nothing.
/// Absent from the container when ads are switched off.
class AdvertisingManager : public Engine::Tracked {
public:
    using AdsProviderType = Ads::AdsProviderType;

    struct Settings {
        AdsProviderType DefaultProviderType = AdsProviderType::AdMob;
        bool IsUseRemoteConfig = false;
    };

    /// Any may be empty.
    struct Handlers {
        Engine::Callback<AdsType> onLoadedEvent;
        Engine::Callback<AdsType> onUnAvailableContentEvent;
        Engine::Callback<AdsType> onCompleteEvent;
        Engine::Callback<AdsType> onStartedEvent;
        Engine::Callback<AdsType> onCloseEvent;
        Engine::Callback<AdsType> onLeavingEvent;
        Engine::Callback<const Reward&> onRewardEvent;
        Engine::Callback<AdsType, const std::string&> onFailedEvent;
        Engine::Callback<AdsType> onAdOpeningEvent;
    };

    /// Raised after each choice.
    Engine::Event<> ReadyEvent;

    AdvertisingManager(Settings settings, std::vector<IAdvertisingProvider*> providers,
                       RemoteConfig::RemoteConfigKeeper* keeper)
        : settings(settings), adsProvidersList(std::move(providers)), remoteConfigKeeper(keeper) {}

    void Initialize();
    void Dispose();
    bool IsReady() const { return provider; }
    void FetchComplete();

    /// The handlers stay on the present provider, whatever is chosen later.
    void Subscribe(const Handlers& handlers);
    void UnSubscribe(const Engine::Tracked* owner);

    void PreparationContent() { Forward(&IAdvertisingProvider::PreparationContent); }
    void ShowRewardVideo() { Forward(&IAdvertisingProvider::ShowRewardVideo); }
    void ShowBanner() { Forward(&IAdvertisingProvider::ShowBanner); }
    void HideBanner() { Forward(&IAdvertisingProvider::HideBanner); }
    void ShowInterstitial() { Forward(&IAdvertisingProvider::ShowInterstitial); }
    /// Drops the provider's ads; it stays the chosen one.
    void Reset() { Forward(&IAdvertisingProvider::Destroy); }

private:
    static constexpr const char* DEFAULT_PROVIDER_KEY = "ads_provider";

    void StarService();
    void Forward(void (IAdvertisingProvider::*operation)()) {
        if (provider) (provider->*operation)();
    }

    Settings settings;
    std::vector<IAdvertisingProvider*> adsProvidersList;
    RemoteConfig::RemoteConfigKeeper* remoteConfigKeeper;
    AdsProviderType adsProvider = settings.DefaultProviderType;
    IAdvertisingProvider* provider = nullptr;
};

}  // namespace Tessavo::Ads
