/*
 * Waits until the client reports a placement as ready and then raises the loaded event, or, for a
 * banner, starts the actual load. Each format has its own polling routine, and asking again
 * restarts it. Rewarded videos and interstitials share one show path that turns the client's
 * result into an event. A banner asked for too early leaves an action behind, which runs when the
 * load succeeds.
 */
#include "services/ads/networks/VidnetAdsModule.h"

#include "app/debug/AppDebugModes.h"

namespace Brenquil::Ads::VidnetAdsPlugin {
namespace {

using namespace Tessavo::ApplicationUtils;
using ShowResult = Platform::IPlacementClient::ShowResult;

// The pause between two checks, so readiness may be noticed up to about half a second late.
constexpr float POLL_SECONDS = 0.5f;

}  // namespace

void VidnetAdsModule::PreparationContent() {
    RequestInterstitial();
    RequestVideoReward();
    RequestBanner();
}

void VidnetAdsModule::Destroy() {
    interstitialPoll.Stop();
    rewardPoll.Stop();
}

void VidnetAdsModule::RequestInterstitial() {
    Poll(interstitialPoll, account.adUnitIdInterstitial, [this] { OnAdLoadedEvent(AdsType::Interstitial); });
}

void VidnetAdsModule::RequestBanner() {
    Poll(bannerPoll, account.adUnitIdBanner, [this] { LoadBanner(); });
}

void VidnetAdsModule::RequestVideoReward() {
    Poll(rewardPoll, account.adUnitIdVideo, [this] { OnAdLoadedEvent(AdsType::Reward); });
}

void VidnetAdsModule::ShowBanner() {
    // Forgets an earlier wait, so that a banner shown right now is not shown once more by a later
    // load.
    showBannerAction = nullptr;
    // A ready placement is not enough for a banner, which also needs its own load.
    if (client.IsReady(account.adUnitIdBanner) && client.IsBannerLoaded()) return ShowLoadedBanner();
    OnAdUnAvailableContentEvent(AdsType::Banner);
    showBannerAction = {this, &VidnetAdsModule::ShowLoadedBanner};
}

/// Every scene asks for content anew, and with no network the polls would otherwise pile up.
void VidnetAdsModule::Poll(Engine::RoutineHandle& poll, const std::string& placement, std::function<void()> onReady) {
    poll.Stop();
    poll = Engine::Routines::Start(this, WaitUntilReady(placement, std::move(onReady)));
}

// The placement is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait. If the placement is ready at the start, onReady
// runs without any wait.
Engine::Routine VidnetAdsModule::WaitUntilReady(std::string placement, std::function<void()> onReady) {
    while (!client.IsReady(placement)) co_await Engine::Seconds(POLL_SECONDS);
    onReady();
}

void VidnetAdsModule::Show(const std::string& placement, AdsType type) {
    if (!client.IsReady(placement)) return OnAdUnAvailableContentEvent(type);
    const auto onEnded = [this, type](ShowResult result) {
        if (result == ShowResult::Failed) return OnAdFailedEvent(type, "Failed");
        if (result == ShowResult::Skipped) return OnAdClosedEvent(type);
        // Reached when the ad neither failed nor was skipped. A rewarded video then yields a fixed
        // reward of 1.0, and an interstitial counts as completed.
        type == AdsType::Reward ? OnAdRewardedEvent({"vidnet_reward", 1.0}) : OnAdCompletedEvent(type);
    };
    client.Show(placement, type == AdsType::Reward, {this, onEnded});
}

void VidnetAdsModule::LoadBanner() {
    // Each PreparationContent polls for the banner again, so a banner that is already loaded must
    // not be loaded twice.
    if (client.IsBannerLoaded()) return;
    const auto onLoaded = [this] {
        // A waiting ShowBanner is served before listeners hear of the load; with nobody waiting,
        // the action is empty.
        showBannerAction.CallOnce();
        OnAdLoadedEvent(AdsType::Banner);
    };
    const auto onError = [this](std::string error) {
        OnAdFailedEvent(AdsType::Banner, error);
        Engine::Log::Info("***Banner Error: {}", error);
    };
    client.LoadBanner(account.adUnitIdBanner, {this, onLoaded}, {this, onError});
}

void VidnetAdsModule::ShowLoadedBanner() {
    client.ShowBanner(account.adUnitIdBanner,
                      {this, [] { DebugTopic{AppDebugModes::ADVERTISEMENTS}("Show banner from Vidnet Ads"); }},
                      {this, [this] { OnAdClosedEvent(AdsType::Banner); }});
}

}  // namespace Brenquil::Ads::VidnetAdsPlugin
