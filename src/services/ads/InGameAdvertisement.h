/*
 * Declares the object that trades a rewarded video for an unlock. It holds two controllers with
 * one interface, one for custom videos, and two availability lists, one for triggers and one for
 * creation components. Both public show methods take a result callback, and a single target field
 * stands for the video being shown, so triggers and creation share it. The analytics event and its
 * parameters are handed in ready made.
 */
#pragma once

#include <vector>

#include "services/ads/IAdvertisementController.h"
#include "services/ads/InGameComponentsAvailabilityInfo.h"
#include "services/analytics/AnalyticEvent.h"

enum class AdsSimulationTarget { None = 0, Trigger = 1, SlimeCreationComponent = 2 };

struct AdvertisementEvents {
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> advertisementRewardedVideoEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> advertisementResultParam;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> advertisementTargetParam;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> isCustomRewardedVideo;
};

/// Unlocks content for a rewarded video. A request made while another runs is refused and never answered.
class InGameAdvertisement : public Engine::Tracked {
public:
    using Controller = Tessavo::Ads::IAdvertisementController;

    struct Settings {
        /// Triggers always get the in-house video; otherwise only those listed do.
        bool isOnlyCustomAds = true;
        // Matters only when the flag above is false: with "door" listed, "door" gets the custom
        // video and "gate" does not.
        std::vector<std::string> triggerIdsForCustomAdsForTriggers;
    };

    InGameAdvertisement(Controller& advertisementController, Controller& customAdsController,
                        InGameComponentsAvailabilityInfo& triggers,
                        InGameComponentsAvailabilityInfo& creationComponents, AdvertisementEvents events,
                        Settings settings);

    void ShowRewardedVideoForTrigger(const std::string& triggerID, Controller::ResultCallback callback);
    /// Unlocks every ingredient of creation.
    void ShowAdvertisementForTriggerCreation(Controller::ResultCallback callback = {});
    // Clears the target alone; the unlock lists stay as they are and no callback is called.
    void Reset() { currentAdsSimulationTarget = AdsSimulationTarget::None; }

private:
    void Show(AdsSimulationTarget target, bool isCustom, std::function<void()> unlock,
              Controller::ResultCallback callback);
    void SendAnalytics(Tessavo::Ads::AdvertisementResult result, AdsSimulationTarget target, bool isCustom) const;

    // The controllers and both lists are held by reference, so their owner must keep them alive as
    // long as this object.
    Controller& advertisementController;
    Controller& customAdsController;
    InGameComponentsAvailabilityInfo& triggers;
    InGameComponentsAvailabilityInfo& creationComponents;
    AdvertisementEvents events;
    Settings settings;
    AdsSimulationTarget currentAdsSimulationTarget = AdsSimulationTarget::None;
};
