#pragma once

#include "platform/ads/AdUnitClient.h"
#include "services/ads/AdvertisingBase.h"

namespace Brenquil::Ads::AdMobPlugin {

/// The first ad network. It may report several endings of one ad; the one that counts is raised at the next tick.
class AdMobModule final : public Tessavo::Ads::AdvertisingBase {
public:
    struct Settings {
        Tessavo::Ads::AdAccount account;
        Platform::AdPosition bannerPosition = Platform::AdPosition::Bottom;
        std::vector<std::string> testDeviceIdList;
    };

    AdMobModule(Platform::IAdUnitClient& client, Settings settings)
        : AdvertisingBase("AdMob Provider"), client(client), settings(std::move(settings)) {}

    void Tick();

    Tessavo::Ads::AdsProviderType GetAdsProviderType() const override { return Tessavo::Ads::AdsProviderType::AdMob; }
    void Initialization() override;
    void PreparationContent() override;
    void Destroy() override;

    void RequestInterstitial() override;
    void RequestBanner() override;
    void RequestVideoReward() override;

    void ShowInterstitial() override;
    void ShowRewardVideo() override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    using AdsType = Tessavo::Ads::AdsType;

    enum class UserAction { None = 0, Watch = 1, Rewarded = 2, Close = 3, Leaved = 4 };

    /// Owns the calls of one of the client's ads, so that those still on their way are dropped with it.
    struct Slot : Engine::Tracked {
        std::unique_ptr<Platform::IAdUnit> ad;
    };

    Platform::AdRequest MakeRequest() const;
    /// What all three formats report alike.
    Platform::AdListener MakeListener(const Slot& slot, AdsType type);
    void ShowFullScreen(const Slot* slot, AdsType type, UserAction& action);
    void RaiseOutcome(AdsType type, UserAction& action);
    static void EndWatching(UserAction& action, UserAction ending);

    Platform::IAdUnitClient& client;
    Settings settings;
    std::unique_ptr<Slot> bannerView;
    std::unique_ptr<Slot> interstitial;
    std::unique_ptr<Slot> rewardBasedVideo;
    UserAction rewardAction = UserAction::None;
    UserAction interstitialAction = UserAction::None;
    Tessavo::Ads::Reward lastReward;
};

}  // namespace Brenquil::Ads::AdMobPlugin
