/*
 * Answers a rewarded request with a random clip from the settings, and passes the caller's
 * callback on to the video window, which then owes the result. Requests for other kinds of ad are
 * logged as errors.
 */
#include "screens/ads/video/CustomAdsController.h"

#include "app/values/Extension.h"
#include "engine/scene/SceneObject.h"

namespace Tessavo::Ads {

void CustomAdsController::ShowRewardedVideo(ResultCallback callback) {
    const RewardedVideo::Settings* entry = ArrayExtention::RandomObject(settings.rewardedVideoSettings);
    if (!entry) return callback(AdvertisementResult::NotAvailable);
    rewardedVideo->ShowRewardedVideo(*entry, std::move(callback));
}

void CustomAdsController::ShowBanner() {
    Engine::Log::Error("CustomAdsController: ShowBanner is not implemented");
}

void CustomAdsController::HideBanner() {
    Engine::Log::Error("CustomAdsController: HideBanner is not implemented");
}

void CustomAdsController::ShowInterstitial(ResultCallback callback) {
    Engine::Log::Error("CustomAdsController: ShowInterstitial is not implemented");
    // The caller may be waiting for a result before it goes on, so it gets one here too.
    callback(AdvertisementResult::NotAvailable);
}

void CustomAdsController::Awake() {
    // Switches the object off directly, as Hide would send a hide event for a window that nobody
    // opened.
    rewardedVideo->Object().SetActive(false);
}

}  // namespace Tessavo::Ads
