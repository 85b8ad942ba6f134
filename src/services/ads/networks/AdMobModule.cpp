/*
 * Drives three ad formats through one client, each in a slot that ties the listener's handlers to
 * the ad's lifetime. Initialization must come first, as it alone creates the rewarded slot, which
 * is then reloaded again and again, while interstitials get a new slot for each request. Showing a
 * full-screen ad sets its action to Watch, the listener turns that into an ending, and Tick raises
 * the matching event. Banner events and load results skip the tick and are raised by their
 * handlers.
 */
#include "services/ads/networks/AdMobModule.h"

#include "engine/core/OnMainThread.h"

namespace Brenquil::Ads::AdMobPlugin {
namespace {

using Platform::AdListener;
using Platform::AdRequest;
using Format = Platform::IAdUnitClient::Format;

// Binds the handler to its owner and passes it to the main thread. With a slot as the owner, a
// call that arrives after the slot was replaced is dropped.
template <class... Args>
std::function<void(Args...)> Relay(const Engine::Tracked& owner, auto handler) {
    return Engine::OnMainThread(Engine::Callback<Args...>(&owner, std::move(handler)));
}

}  // namespace

void AdMobModule::Tick() {
    RaiseOutcome(AdsType::Reward, rewardAction);
    RaiseOutcome(AdsType::Interstitial, interstitialAction);
}

void AdMobModule::Initialization() {
    client.Initialize(settings.account.appId);
    // The slot has to exist before the listener, since the handlers are bound to it; its ad is
    // filled in last, when the listener is complete.
    Slot& slot = *(rewardBasedVideo = std::make_unique<Slot>());
    AdListener listener = MakeListener(slot, AdsType::Reward);
    listener.started = Relay(slot, [this] { OnAdStartedEvent(AdsType::Reward); });
    listener.rewarded = Relay<std::string, double>(slot, [this](std::string type, double amount) {
        // Stored before the action is set, because RaiseOutcome hands out lastReward when it finds
        // Rewarded.
        lastReward = {std::move(type), amount};
        // Set without a look at the old action, so a reward replaces a close that was recorded
        // since the last tick.
        rewardAction = UserAction::Rewarded;
    });
    listener.closed = Relay(slot, [this] {
        RequestVideoReward();
        // Changes nothing once the reward has come: Watch, Rewarded, then closed leaves Rewarded,
        // and the tick raises the reward without a close.
        EndWatching(rewardAction, UserAction::Close);
    });
    listener.leavingApplication = Relay(slot, [this] { EndWatching(rewardAction, UserAction::Leaved); });
    slot.ad = client.Create(Format::RewardedVideo, settings.account.adUnitIdVideo, listener);
    // Must be last, as it loads the ad that was created just above.
    PreparationContent();
}

void AdMobModule::PreparationContent() {
    RequestInterstitial();
    RequestVideoReward();
}

// The rewarded slot is kept, since neither PreparationContent nor RequestVideoReward would create
// it again.
void AdMobModule::Destroy() {
    bannerView.reset();
    interstitial.reset();
}

void AdMobModule::RequestInterstitial() {
    // Replaces the former slot even if its ad was loaded, and drops the calls still under way for
    // it.
    Slot& slot = *(interstitial = std::make_unique<Slot>());
    AdListener listener = MakeListener(slot, AdsType::Interstitial);
    listener.failedToLoad = Relay<std::string>(slot, [this](std::string message) {
        // With the slot gone, the next ShowInterstitial starts a new request instead of finding an
        // ad that cannot be shown.
        interstitial.reset();
        OnAdFailedEvent(AdsType::Interstitial, message);
    });
    listener.closed = Relay(slot, [this] {
        EndWatching(interstitialAction, UserAction::Close);
        RequestInterstitial();
    });
    listener.leavingApplication = Relay(slot, [this] { EndWatching(interstitialAction, UserAction::Leaved); });
    slot.ad = client.Create(Format::Interstitial, settings.account.adUnitIdInterstitial, listener);
    slot.ad->Load(MakeRequest());
}

void AdMobModule::RequestBanner() {
    Slot& slot = *(bannerView = std::make_unique<Slot>());
    AdListener listener = MakeListener(slot, AdsType::Banner);
    // A banner has no action to settle, so its closing and leaving are raised directly.
    listener.closed = Relay(slot, [this] { OnAdClosedEvent(AdsType::Banner); });
    listener.leavingApplication = Relay(slot, [this] { OnAdLeavingApplicationEvent(AdsType::Banner); });
    slot.ad = client.Create(Format::Banner, settings.account.adUnitIdBanner, listener, settings.bannerPosition);
    slot.ad->Load(MakeRequest());
}

void AdMobModule::RequestVideoReward() {
    // Before Initialization there is no slot and the request is ignored.
    if (rewardBasedVideo) rewardBasedVideo->ad->Load(MakeRequest());
}

void AdMobModule::ShowInterstitial() {
    if (!interstitial) return RequestInterstitial();
    ShowFullScreen(interstitial.get(), AdsType::Interstitial, interstitialAction);
}

void AdMobModule::ShowRewardVideo() {
    ShowFullScreen(rewardBasedVideo.get(), AdsType::Reward, rewardAction);
}

void AdMobModule::ShowBanner() {
    // RequestBanner leaves a slot with an ad behind, so the next line can rely on it; the load may
    // still be running when Show is called.
    if (!bannerView) RequestBanner();
    bannerView->ad->Show();
}

void AdMobModule::HideBanner() {
    if (bannerView) bannerView->ad->Hide();
}

AdRequest AdMobModule::MakeRequest() const {
    using namespace std::chrono;
    AdRequest request{.testDevices = settings.testDeviceIdList};
    // Ordinary accounts send just the configured test devices; the keywords, the audience data and
    // the extras below go out for test accounts only.
    if (!settings.account.isTestDataUser) return request;
    request.testDevices.insert(request.testDevices.end(), {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"});
    request.keywords = {"game"};
    request.gender = AdRequest::Gender::Male;
    request.birthday = 1985y / January / 1;
    request.isChildDirected = false;
    request.extras = {{"color_bg", "9B30FF"}};
    return request;
}

AdListener AdMobModule::MakeListener(const Slot& slot, AdsType type) {
    return {.loaded = Relay(slot, [this, type] { OnAdLoadedEvent(type); }),
            .failedToLoad = Relay<std::string>(slot, [this, type](std::string text) { OnAdFailedEvent(type, text); }),
            .opening = Relay(slot, [this, type] { OnAdOpeningEvent(type); })};
}

void AdMobModule::ShowFullScreen(const Slot* slot, AdsType type, UserAction& action) {
    // Raised at once rather than at the tick, and the action keeps its value because no watching
    // began.
    if (!slot || !slot->ad->IsLoaded()) return OnAdUnAvailableContentEvent(type);
    // Set before Show, since EndWatching ignores an ending unless the action is Watch.
    action = UserAction::Watch;
    slot->ad->Show();
}

void AdMobModule::RaiseOutcome(AdsType type, UserAction& action) {
    // The ad is still being watched, so the action must stay until an ending replaces it.
    if (action == UserAction::Watch) return;
    // Cleared first, since a handler may show the next ad.
    switch (std::exchange(action, UserAction::None)) {
        case UserAction::Rewarded: return OnAdRewardedEvent(lastReward);
        case UserAction::Close: return OnAdClosedEvent(type);
        case UserAction::Leaved: return OnAdLeavingApplicationEvent(type);
        default: return;
    }
}

void AdMobModule::EndWatching(UserAction& action, UserAction ending) {
    // The first ending wins: if the user leaves the application and the ad then closes, the action
    // stays Leaved and no close is raised.
    if (action == UserAction::Watch) action = ending;
}

}  // namespace Brenquil::Ads::AdMobPlugin
