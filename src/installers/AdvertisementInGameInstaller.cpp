/*
 * Binds the rewarded advertisements of a scene: two controllers, two unlock lists of one class,
 * and the InGameAdvertisement that is given all four. The lists differ only by id, so the ids
 * bound here must be the ones that its factory asks for.
 */
#include "installers/AdvertisementInGameInstaller.h"

#include "content/profile/PlayerProfileController.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/RewardAdsConnector.h"

namespace Velmora::Scripts::AdvertisementInGame {
namespace {

using namespace Tessavo::Ads;
using Engine::Container;
using UnlockList = InGameComponentsAvailabilityInfo;

// A factory is needed because the locking type and the saving flag are plain values, which a list
// of types to resolve cannot supply.
void BindUnlockList(Container& container, const char* id, LockingType type, bool isSaved) {
    const auto make = [type, isSaved](Container& self) {
        return std::make_unique<UnlockList>(self.Get<PlayerProfile::PlayerProfileController>(), type, isSaved);
    };
    container.Bind<UnlockList>(make).WithId(id).Eager();
}

}  // namespace

void AdvertisementInGameInstaller::InstallBindings(Container& container) const {
    container.Bind<RewardAdsConnector, AdvertisingManager*>().As<IAdvertisementController>();
    // The whole installer is copied into the factory, which therefore does not depend on the
    // installer's lifetime. The settings are assigned after the prefab is instantiated, so the
    // controller's constructor does not see them.
    container.BindComponent<CustomAdsController>([values = *this](Engine::SceneObject & parent) -> auto& {
        CustomAdsController& controller = values.customAdsControllerPrefab(parent);
        controller.settings = values.customAdsSettings;
        return controller;
    });
    BindUnlockList(container, UnlockList::AD_TRIGGERS_ID, LockingType::AdvertisementTriggers,
                   isSaveTriggerAvalabilityForAdsInPlayerProfile);
    BindUnlockList(container, UnlockList::AD_CREATION_COMPONENTS_ID, LockingType::AdvertisementCretingComponents,
                   false);

    const auto make = [events = advertisementEvents, settings = settings](Container& self) {
        return std::make_unique<InGameAdvertisement>(
            self.Get<IAdvertisementController>(), self.Get<CustomAdsController>(),
            self.Get<UnlockList>(UnlockList::AD_TRIGGERS_ID),
            self.Get<UnlockList>(UnlockList::AD_CREATION_COMPONENTS_ID), events, settings);
    };
    container.Bind<InGameAdvertisement>(make).Eager();
}

}  // namespace Velmora::Scripts::AdvertisementInGame
