/*
 * Gives ad network adapters a common base: an adapter calls the protected `On...` methods, and
 * these log and raise the public events of `IAdvertisingProvider`. Those that carry just an
 * `AdsType` share `Raise`, while rewards and failures have their own bodies because their
 * arguments differ.
 */
#pragma once

#include "services/ads/IAdvertisingProvider.h"

namespace Tessavo::Ads {

/// What an app is known by at an ad network.
struct AdAccount {
    std::string appId;
    std::string adUnitIdVideo;
    std::string adUnitIdInterstitial;
    std::string adUnitIdBanner;
    bool isTestDataUser = false;
};

/// Raises an adapter's events, each with its debug line.
class AdvertisingBase : public Engine::Tracked, public IAdvertisingProvider {
public:
    /// Not every network can.
    void HideBanner() override;

    // These requests are not part of `IAdvertisingProvider`, so `AdvertisingManager`, which holds
    // its providers by that interface, cannot call them.
    virtual void RequestInterstitial() = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestVideoReward() = 0;

protected:
    // The name is kept as a view and not copied, so the text passed in must outlive the adapter,
    // as a string literal does.
    explicit AdvertisingBase(std::string_view name) : name(name) {}

    void OnAdLoadedEvent(AdsType type) { Raise(AdLoadedEvent, "OnAdLoadedEvent", type); }
    void OnAdUnAvailableContentEvent(AdsType type) {
        Raise(AdUnAvailableContentEvent, "OnAdUnAvailableContentEvent", type);
    }
    void OnAdStartedEvent(AdsType type) { Raise(AdStartedEvent, "OnAdStartedEvent", type); }
    void OnAdOpeningEvent(AdsType type) { Raise(AdOpeningEvent, "OnAdOpeningEvent", type); }
    void OnAdCompletedEvent(AdsType type) { Raise(AdCompletedEvent, "OnAdCompletedEvent", type); }
    void OnAdLeavingApplicationEvent(AdsType type) {
        Raise(AdLeavingApplicationEvent, "OnAdLeavingApplicationEvent", type);
    }
    void OnAdClosedEvent(AdsType type) { Raise(AdClosedEvent, "OnAdClosedEvent", type); }
    void OnAdRewardedEvent(const Reward& reward);
    void OnAdFailedEvent(AdsType type, const std::string& message);

private:
    void Raise(const Engine::Event<AdsType>& event, std::string_view raiser, AdsType type) const;

    std::string_view name;
};

}  // namespace Tessavo::Ads
