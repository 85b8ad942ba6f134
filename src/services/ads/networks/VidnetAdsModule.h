/*
 * Declares an ad module for a client that works with named placements. Initialization only starts
 * the client, and PreparationContent then begins one poll per format. The handles keep those polls
 * apart, and the banner's stored action links a premature ShowBanner to the load that ends later.
 */
#pragma once

#include "engine/core/Routine.h"
#include "platform/ads/PlacementClient.h"
#include "services/ads/AdvertisingBase.h"

namespace Brenquil::Ads::VidnetAdsPlugin {

/// The second ad network, which loads by itself and has to be polled.
class VidnetAdsModule final : public Tessavo::Ads::AdvertisingBase {
public:
    struct Settings {
        Tessavo::Ads::AdAccount account;
    };

    VidnetAdsModule(Platform::IPlacementClient& client, Settings settings)
        : AdvertisingBase("Vidnet Ads Provider"), client(client), account(std::move(settings.account)) {}

    Tessavo::Ads::AdsProviderType GetAdsProviderType() const override {
        return Tessavo::Ads::AdsProviderType::VidnetAds;
    }
    // Requests no content itself, so PreparationContent has to follow; before that no loaded event
    // is raised.
    void Initialization() override { client.Initialize(account.appId, account.isTestDataUser); }
    void PreparationContent() override;
    void Destroy() override;

    void RequestInterstitial() override;
    void RequestBanner() override;
    void RequestVideoReward() override;

    // Both full-screen formats take the same path, and the type decides whether a full view ends
    // in a reward or a completion.
    void ShowInterstitial() override { Show(account.adUnitIdInterstitial, AdsType::Interstitial); }
    void ShowRewardVideo() override { Show(account.adUnitIdVideo, AdsType::Reward); }
    /// A banner that has not loaded yet is shown as soon as it has.
    void ShowBanner() override;

private:
    using AdsType = Tessavo::Ads::AdsType;

    // Stops the routine in the given handle before starting a new one, so a format has at most one
    // wait at a time.
    void Poll(Engine::RoutineHandle& poll, const std::string& placement, std::function<void()> onReady);
    Engine::Routine WaitUntilReady(std::string placement, std::function<void()> onReady);
    void Show(const std::string& placement, AdsType type);
    void LoadBanner();
    void ShowLoadedBanner();

    // Held by reference, so the client must outlive the module.
    Platform::IPlacementClient& client;
    Tessavo::Ads::AdAccount account;
    Engine::RoutineHandle interstitialPoll;
    Engine::RoutineHandle rewardPoll;
    Engine::RoutineHandle bannerPoll;
    // Empty except between a ShowBanner that found no loaded banner and the load or the next
    // ShowBanner that settles it.
    Engine::Callback<> showBannerAction;
};

}  // namespace Brenquil::Ads::VidnetAdsPlugin
