/*
 * Joins the demo's log to the ads manager once that is ready. Inject looks the manager up, Start
 * subscribes at once or waits for ReadyEvent, and OnDisable drops both links. With no manager,
 * Start and OnDisable do nothing.
 */
#include "screens/ads/demo/AdsDemoView.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

using namespace Tessavo::Ads;
using Engine::Log;

void AdsDemoView::Inject(Engine::Container& container) {
    manager = container.Find<Manager>();
}

void AdsDemoView::Start() {
    if (!manager) return;
    if (manager->IsReady()) return Subscribe();
    manager->ReadyEvent.Add(this, &AdsDemoView::Subscribe);
}

void AdsDemoView::OnDisable() {
    if (!manager) return;
    // The view may be disabled before the manager is ready or after, so both the wait and the
    // subscription are dropped.
    manager->ReadyEvent.Remove(this);
    manager->UnSubscribe(this);
}

void AdsDemoView::Subscribe() {
    // Makes a callback that logs the event's name and the ad's type. The name is kept as a bare
    // pointer, so it must outlive the subscription, as a string literal does.
    const auto logAs = [this](const char* what) {
        return Engine::Callback<AdsType>(this, [what](AdsType type) { Log::Info("{}: {}", what, NameOf(type)); });
    };
    const auto logReward = [](const Reward& reward) {
        Log::Info("AdReward: {}, type: {}", reward.Amount, reward.Type);
    };
    const auto logFailure = [](AdsType type, const std::string& message) {
        Log::Info("AdFailed: {}, mes: {}", NameOf(type), message);
    };
    manager->Subscribe({.onLoadedEvent = logAs("AdLoad"),
                        .onUnAvailableContentEvent = logAs("AdUnAvailable"),
                        .onCompleteEvent = logAs("AdComlete"),
                        .onStartedEvent = logAs("AdStarted"),
                        .onCloseEvent = logAs("AdClose"),
                        .onLeavingEvent = logAs("AdLeaving"),
                        .onRewardEvent = {this, logReward},
                        .onFailedEvent = {this, logFailure}});
}
