/*
 * Plays a fake ad: an object is switched on, its label counts down, and Finish switches it off and
 * gives the result. A rewarded request is refused at once if an ad is showing or the random draw
 * goes against it.
 */
#include "screens/ads/demo/AdsEmulator.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"

using Tessavo::Ads::AdvertisementResult;

void AdsEmulator::ShowRewardedVideo(ResultCallback callback) {
    if (IsAdsSimulated()) return callback(AdvertisementResult::AlreadyShowing);
    // With a probability of 30, a draw of 29 goes ahead and a draw of 30 is refused.
    if (float(Engine::Random::Range(0, 100)) >= adsAvalibleProbability)
        return callback(AdvertisementResult::NotAvailable);
    endSimulationCallback = std::move(callback);
    simulation = StartRoutine(Simulate());
}

void AdsEmulator::ShowInterstitial(ResultCallback) {
    if (!IsAdsSimulated()) simulation = StartRoutine(Simulate());
}

void AdsEmulator::ForceStopSimulation() {
    // The routine stops first, so that it cannot go on to report a success after the cancel.
    simulation.Stop();
    Finish(AdvertisementResult::Canceled);
}

Engine::Routine AdsEmulator::Simulate() {
    simulatedAds->SetActive(true);
    // A time of 3 shows 3, 2 and 1, for a second each. A time of 2.5 shows 2, 1 and 0, so it lasts
    // three seconds too.
    for (float elapsed = 0; elapsed < simulationTime; ++elapsed) {
        timerLabel->SetText(std::to_string(int(simulationTime - elapsed)));
        co_await Engine::Seconds(1);
    }
    Finish(AdvertisementResult::Success);
}

void AdsEmulator::Finish(AdvertisementResult result) {
    simulatedAds->SetActive(false);
    endSimulationCallback.CallOnce(result);
}
