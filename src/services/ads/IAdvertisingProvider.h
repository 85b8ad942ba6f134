#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Tessavo::Ads {

enum class AdsType { Banner = 0, Reward = 1, Interstitial = 2 };

/// The names are also the remote configuration's values.
enum class AdsProviderType { AdMob = 0, VidnetAds = 1 };

constexpr std::string_view NameOf(AdsType type) {
    constexpr std::string_view NAMES[] = {"Banner", "Reward", "Interstitial"};
    return NAMES[int(type)];
}

struct Reward {
    std::string Type;
    double Amount = 0;
};

/// An adapter to one ad network. Its events are raised on the main thread.
class IAdvertisingProvider {
public:
    Engine::Event<AdsType> AdLoadedEvent;
    Engine::Event<AdsType> AdUnAvailableContentEvent;
    Engine::Event<AdsType> AdStartedEvent;
    Engine::Event<AdsType> AdOpeningEvent;
    Engine::Event<AdsType> AdCompletedEvent;
    Engine::Event<AdsType> AdLeavingApplicationEvent;
    Engine::Event<const Reward&> AdRewardedEvent;
    Engine::Event<AdsType> AdClosedEvent;
    Engine::Event<AdsType, const std::string&> AdFailedEvent;

    virtual ~IAdvertisingProvider() = default;

    virtual AdsProviderType GetAdsProviderType() const = 0;
    virtual void Initialization() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardVideo() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void Destroy() = 0;
    /// Starts loading ads.
    virtual void PreparationContent() = 0;
};

}  // namespace Tessavo::Ads
