/*
 * Runs the local network's ad units. A unit is loaded, then shown through the client's presenter,
 * and its listener hears of each step on the client's worker. `Load` fetches nothing: it only
 * checks the ids and the network.
 */
#include "platform/ads/AdUnitClient.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/device/Reachability.h"

namespace Platform {

// Keeps a reference to its client, so the client must outlive it.
class LocalAdUnitClient::Unit final : public Engine::Tracked, public IAdUnit {
public:
    Unit(LocalAdUnitClient& client, Format format, bool hasId, AdListener listener, AdPosition position)
        : client(client), format(format), hasId(hasId), listener(std::move(listener)), position(position) {}
    ~Unit() override { Hide(); }

    void Load(const AdRequest&) override {
        // `hasApp` is read at each load, so `Initialize` may follow `Create` but must come before
        // this.
        if (!client.hasApp || !hasId) return Report(listener.failedToLoad, "Invalid request");
        if (!client.device.reachability->IsReachable()) return Report(listener.failedToLoad, "Network error");
        isLoaded = true;
        Report(listener.loaded);
    }

    bool IsLoaded() const override { return isLoaded; }

    void Show() override {
        if (!isLoaded) return;
        // A banner keeps `isLoaded`, so it can be shown again after `Hide`; a full-screen ad gives
        // it up below.
        if (format == Format::Banner) {
            isBannerShown = true;
            return client.presenter.ShowBanner(position, {this, &Unit::OnBannerTapped});
        }
        isLoaded = false;
        Report(listener.opening);
        Report(listener.started);
        client.presenter.ShowFullScreen(format == Format::RewardedVideo, {this, &Unit::OnEnded});
    }

    void Hide() override {
        // The presenter is shared, so a unit that has shown no banner must not take down another
        // unit's.
        if (std::exchange(isBannerShown, false)) client.presenter.HideBanner();
    }

private:
    void Report(const auto& call, auto... arguments) {
        // The callback is copied into the task, so the task does not depend on this unit still
        // being there.
        if (call) client.worker.Run([call, arguments...] { call(arguments...); });
    }

    void OnBannerTapped() {
        Report(listener.opening);
        Report(listener.leavingApplication);
        Report(listener.closed);
    }

    // `closed` is reported last for every outcome: `LeftApp` gives `leavingApplication` and then
    // `closed`, while `Skipped` gives `closed` alone.
    void OnEnded(AdOutcome outcome) {
        if (outcome == AdOutcome::Finished) Report(listener.rewarded, "reward", 1.0);
        if (outcome == AdOutcome::LeftApp) Report(listener.leavingApplication);
        if (outcome == AdOutcome::Failed) Report(listener.failedToLoad, "Playback failed");
        Report(listener.closed);
    }

    LocalAdUnitClient& client;
    const Format format;
    const bool hasId;
    const AdListener listener;
    const AdPosition position;
    bool isLoaded = false;
    bool isBannerShown = false;
};

std::unique_ptr<IAdUnit> LocalAdUnitClient::Create(Format format, const std::string& unitId, AdListener listener,
                                                   AdPosition position) {
    return std::make_unique<Unit>(*this, format, !unitId.empty(), std::move(listener), position);
}

}  // namespace Platform
