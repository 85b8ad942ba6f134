/*
 * Shows named placements through the presenter, with `IsReady` as the gate for full-screen ads and
 * for loading a banner. A banner takes two steps: `ShowBanner` does nothing, and calls nobody,
 * until `LoadBanner` has succeeded.
 */
#include "platform/ads/PlacementClient.h"

#include "engine/core/OnMainThread.h"
#include "platform/device/Device.h"
#include "platform/device/Reachability.h"

namespace Platform {

bool LocalPlacementClient::IsReady(const std::string& placement) const {
    return hasGame && !placement.empty() && !isShowing && device.reachability->IsReachable();
}

void LocalPlacementClient::Show(const std::string& placement, bool isRewarded, Engine::Callback<ShowResult> ended) {
    if (!IsReady(placement)) return ended(ShowResult::Failed);
    isShowing = true;
    const auto onEnded = [this, ended](AdOutcome outcome) {
        // Cleared first, so that `ended` finds the placement ready and may show another ad at
        // once.
        isShowing = false;
        if (outcome == AdOutcome::Failed) return ended(ShowResult::Failed);
        // Four outcomes become three results: `LeftApp` counts as `Skipped`, so `Finished` stands
        // only for an ad seen to its end.
        ended(outcome == AdOutcome::Finished ? ShowResult::Finished : ShowResult::Skipped);
    };
    presenter.ShowFullScreen(isRewarded, {this, onEnded});
}

void LocalPlacementClient::LoadBanner(const std::string& placement, Engine::Callback<> loaded,
                                      Engine::Callback<std::string> failed) {
    if (!IsReady(placement)) return Engine::OnMainThread(std::move(failed))("The placement is not ready");
    // Posted, with the flag set first, so `IsBannerLoaded` is already true when `loaded` runs.
    Engine::MainThread::Post(this, [this, loaded] {
        isBannerLoaded = true;
        loaded();
    });
}

void LocalPlacementClient::ShowBanner(const std::string&, Engine::Callback<> shown, Engine::Callback<> hidden) {
    if (!isBannerLoaded) return;
    const auto dismiss = [this, hidden] {
        presenter.HideBanner();
        hidden();
    };
    presenter.ShowBanner(AdPosition::Bottom, {this, dismiss});
    shown();
}

}  // namespace Platform
