#pragma once

#include <map>

#include "services/ads/IAdvertisementController.h"
#include "services/ads/IAdvertisingProvider.h"

namespace Tessavo::Ads {
class AdvertisingManager;
}

namespace Velmora::Scripts {

/// Turns the chosen network's events into one result per request. With no manager, nothing is ever available.
class RewardAdsConnector final : public Engine::Tracked, public Tessavo::Ads::IAdvertisementController {
public:
    explicit RewardAdsConnector(Tessavo::Ads::AdvertisingManager* manager) : advertisingManager(manager) {}

    void Initialize();
    void Dispose();
    /// Forgets the pending requests without an answer.
    void Reset();

    void ShowRewardedVideo(ResultCallback callback) override;
    void ShowInterstitial(ResultCallback callback) override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    using AdsType = Tessavo::Ads::AdsType;

    struct Placement {
        bool wasEverLoaded = false;
        bool isShowing = false;
        ResultCallback pending;
    };

    void Connect();
    /// Keeps the callback and returns true, or answers it at once.
    bool Accept(AdsType type, ResultCallback callback);
    void OnEndedWithoutReward(AdsType type);
    void End(AdsType type, Tessavo::Ads::AdvertisementResult result);

    Tessavo::Ads::AdvertisingManager* advertisingManager;
    std::map<AdsType, Placement> placements;
};

}  // namespace Velmora::Scripts
