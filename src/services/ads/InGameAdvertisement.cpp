/*
 * Unlocks game content in return for a watched rewarded video. Both public requests pass their own
 * unlock step to `Show`, which lets one ad run at a time and picks the custom or the ordinary
 * controller. When the result comes, it unlocks on success, sends analytics and then answers the
 * caller.
 */
#include "services/ads/InGameAdvertisement.h"

#include <algorithm>

#include "app/debug/AppDebugModes.h"

using Tessavo::Ads::AdvertisementResult;

InGameAdvertisement::InGameAdvertisement(Controller& advertisementController, Controller& customAdsController,
                                         InGameComponentsAvailabilityInfo& triggers,
                                         InGameComponentsAvailabilityInfo& creationComponents,
                                         AdvertisementEvents events, Settings settings)
    : advertisementController(advertisementController),
      customAdsController(customAdsController),
      triggers(triggers),
      creationComponents(creationComponents),
      events(std::move(events)),
      settings(std::move(settings)) {}

void InGameAdvertisement::ShowRewardedVideoForTrigger(const std::string& triggerID,
                                                      Controller::ResultCallback callback) {
    // A trigger gets a custom ad when the settings allow no other kind or when its id is listed.
    const bool isCustom =
        settings.isOnlyCustomAds || std::ranges::count(settings.triggerIdsForCustomAdsForTriggers, triggerID) > 0;
    // The id is copied, because the result may come after the caller's string is gone.
    const auto unlock = [this, triggerID] { triggers.SetComponentAvalible(triggerID); };
    Show(AdsSimulationTarget::Trigger, isCustom, unlock, std::move(callback));
}

void InGameAdvertisement::ShowAdvertisementForTriggerCreation(Controller::ResultCallback callback) {
    const auto unlock = [this] { creationComponents.SetAllComponentsAvailable(); };
    Show(AdsSimulationTarget::SlimeCreationComponent, false, unlock, std::move(callback));
}

void InGameAdvertisement::Show(AdsSimulationTarget target, bool isCustom, std::function<void()> unlock,
                               Controller::ResultCallback callback) {
    if (currentAdsSimulationTarget != AdsSimulationTarget::None) {
        if (Tessavo::ApplicationUtils::AppDebugModes::COMMON()) {
            Engine::Log::Error("Try simulate ads when ads already simulated");
        }
        // A request made during another is dropped: it unlocks nothing and its callback does not
        // run.
        return;
    }
    // Set before the controller is called, since the result may come within that call; set
    // afterwards, it would mark a finished ad as still running.
    currentAdsSimulationTarget = target;
    const auto onResult = [=, this](AdvertisementResult result) {
        if (result == AdvertisementResult::Success) unlock();
        SendAnalytics(result, target, isCustom);
        Reset();
        // The callback comes last, so the caller already finds the content unlocked.
        callback(result);
    };
    (isCustom ? customAdsController : advertisementController).ShowRewardedVideo({this, onResult});
}

void InGameAdvertisement::SendAnalytics(AdvertisementResult result, AdsSimulationTarget target, bool isCustom) const {
    // The parameters are shared and overwritten each time, so all are set before sending. A
    // canceled ad for slime creation sends "false", "Canceled" and "slime_creation".
    events.isCustomRewardedVideo->Value = isCustom ? "true" : "false";
    events.advertisementResultParam->Value = NameOf(result);
    events.advertisementTargetParam->Value = target == AdsSimulationTarget::Trigger ? "slime" : "slime_creation";
    events.advertisementRewardedVideoEvent->SendEvent();
}
