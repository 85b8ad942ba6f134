#pragma once

#include "engine/di/Container.h"
#include "screens/ads/video/CustomAdsController.h"
#include "services/ads/InGameAdvertisement.h"

namespace Velmora::Scripts::AdvertisementInGame {

/// A scene's rewarded unlocks, and the two controllers that can show their videos.
struct AdvertisementInGameInstaller {
    AdvertisementEvents advertisementEvents;
    InGameAdvertisement::Settings settings;
    Tessavo::Ads::CustomAdsController::Settings customAdsSettings;
    Engine::Template<Tessavo::Ads::CustomAdsController> customAdsControllerPrefab;
    bool isSaveTriggerAvalabilityForAdsInPlayerProfile = false;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Velmora::Scripts::AdvertisementInGame
