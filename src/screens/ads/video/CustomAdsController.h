#pragma once

#include "screens/ads/video/RewardedVideo.h"

namespace Tessavo::Ads {

/// Offers the app's own videos as rewarded ads. It has no other kind.
class CustomAdsController final : public Engine::Component, public IAdvertisementController {
public:
    struct Settings {
        std::vector<RewardedVideo::Settings> rewardedVideoSettings;
    };

    Settings settings;
    Engine::Ref<RewardedVideo> rewardedVideo;

    /// Plays one of the clips, chosen at random.
    void ShowRewardedVideo(ResultCallback callback) override;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(ResultCallback callback) override;

private:
    void Awake() override;
};

}  // namespace Tessavo::Ads
