/*
 * Declares a fake ad source whose visible part is one object with a countdown label. Whether that
 * object is active is also the only record of an ad being shown, so it should be switched by this
 * class alone.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "services/ads/IAdvertisementController.h"

namespace Engine {
class Text;
}

/// Pretends to show ads, for trying a flow with no network.
class AdsEmulator final : public Engine::Component, public Tessavo::Ads::IAdvertisementController {
public:
    Engine::Ref<Engine::SceneObject> simulatedAds;
    Engine::Ref<Engine::Text> timerLabel;
    float simulationTime = 3;           ///< Seconds.
    // At 0 every rewarded request is refused; interstitials ignore it.
    float adsAvalibleProbability = 30;  ///< Per cent.

    bool IsAdsSimulated() const { return simulatedAds->ActiveSelf(); }

    void ShowRewardedVideo(ResultCallback callback) override;
    /// Never answers.
    void ShowInterstitial(ResultCallback callback) override;
    void ShowBanner() override {}
    void HideBanner() override {}

    // Ends the fake ad early, and a waiting rewarded request gets Canceled.
    void ForceStopSimulation();

private:
    void Start() override { simulatedAds->SetActive(false); }
    Engine::Routine Simulate();
    void Finish(Tessavo::Ads::AdvertisementResult result);

    // Set by an accepted rewarded request, and used up by Finish.
    ResultCallback endSimulationCallback;
    Engine::RoutineHandle simulation;
};
