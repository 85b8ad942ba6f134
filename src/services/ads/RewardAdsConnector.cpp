/*
 * Accepts requests for rewarded videos and interstitials and answers them from the events of the
 * advertising manager. Initialize subscribes at once or waits for the manager to be ready, and
 * Dispose undoes both. Each ad type has a placement that remembers whether an ad was ever loaded,
 * whether one is on screen and who waits for the result. A request passes through Accept, which
 * stores its callback, and a later event takes that callback out through End.
 */
#include "services/ads/RewardAdsConnector.h"

#include "services/ads/AdvertisingManager.h"

namespace Velmora::Scripts {

using Tessavo::Ads::AdvertisementResult;

void RewardAdsConnector::Initialize() {
    if (!advertisingManager) return;
    if (advertisingManager->IsReady()) return Connect();
    advertisingManager->ReadyEvent.Add(this, &RewardAdsConnector::Connect);
}

void RewardAdsConnector::Dispose() {
    if (!advertisingManager) return;
    advertisingManager->UnSubscribe(this);
    advertisingManager->ReadyEvent.Remove(this);
}

void RewardAdsConnector::Reset() {
    // The loaded and showing marks stay, so an ad still on screen goes on blocking new requests,
    // and its end finds nobody to answer.
    for (auto& [type, placement] : placements) placement.pending = nullptr;
}

void RewardAdsConnector::ShowRewardedVideo(ResultCallback callback) {
    // The callback is stored before the show call, because the network may report that it has no
    // ad from within that call.
    if (Accept(AdsType::Reward, std::move(callback))) advertisingManager->ShowRewardVideo();
}

void RewardAdsConnector::ShowInterstitial(ResultCallback callback) {
    if (Accept(AdsType::Interstitial, std::move(callback))) advertisingManager->ShowInterstitial();
}

void RewardAdsConnector::ShowBanner() {
    if (advertisingManager) advertisingManager->ShowBanner();
}

void RewardAdsConnector::HideBanner() {
    if (advertisingManager) advertisingManager->HideBanner();
}

void RewardAdsConnector::Connect() {
    const Engine::Callback<AdsType> ended(this, &RewardAdsConnector::OnEndedWithoutReward);
    const auto onOpening = [this](AdsType type) {
        if (type == AdsType::Banner) OnBannerClickedDelegate();
    };
    const auto onUnavailable = [this](AdsType type) {
        // The showing mark is left alone, as an unavailable ad never started.
        placements[type].pending.CallOnce(AdvertisementResult::NotAvailable);
    };
    advertisingManager->Subscribe({
        .onLoadedEvent = {this, [this](AdsType type) { placements[type].wasEverLoaded = true; }},
        .onUnAvailableContentEvent = {this, onUnavailable},
        .onCompleteEvent = ended,
        .onStartedEvent = {this, [this](AdsType type) { placements[type].isShowing = true; }},
        .onCloseEvent = ended,
        .onLeavingEvent = ended,
        .onRewardEvent = {this, [this](const auto&) { End(AdsType::Reward, AdvertisementResult::Success); }},
        .onFailedEvent = {this, [ended](AdsType type, const std::string&) { ended(type); }},
        .onAdOpeningEvent = {this, onOpening},
    });
    // Comes after the subscription, so that a load reported during the preparation is not missed.
    advertisingManager->PreparationContent();
}

bool RewardAdsConnector::Accept(AdsType type, ResultCallback callback) {
    // A type seen for the first time gets a fresh placement here, which counts as never loaded.
    Placement& placement = placements[type];
    // The loaded mark is never taken back, so a request made between two loads is accepted and it
    // is up to the network to report that nothing is available.
    if (placement.wasEverLoaded && !placement.isShowing) {
        placement.pending = std::move(callback);
        return true;
    }
    // The request that is being shown keeps its place, or its viewer would lose the reward.
    callback(placement.wasEverLoaded ? AdvertisementResult::AlreadyShowing : AdvertisementResult::NotAvailable);
    return false;
}

void RewardAdsConnector::OnEndedWithoutReward(AdsType type) {
    End(type, type == AdsType::Reward ? AdvertisementResult::Canceled : AdvertisementResult::NotAvailable);
}

void RewardAdsConnector::End(AdsType type, AdvertisementResult result) {
    // Cleared before the callback runs, so that a callback which asks for the next ad is not told
    // that one is already showing.
    placements[type].isShowing = false;
    placements[type].pending.CallOnce(result);
}

}  // namespace Velmora::Scripts
