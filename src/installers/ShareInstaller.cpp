/*
 * Binds two separate kinds of sharing: pictures of the slime, and the link to the app. The first
 * needs a capture component and the scene's trigger host; the second needs an unlock list and a
 * controller.
 */
#include "installers/ShareInstaller.h"

#include "app/network/NetworkController.h"
#include "content/catalogue/DataCommutator.h"
#include "content/profile/PlayerProfileController.h"
#include "platform/device/Device.h"
#include "play/host/TriggerLoader.h"
#include "screens/windows/GUIManagerBase.h"
#include "services/ads/InGameComponentsAvailabilityInfo.h"
#include "services/analytics/FacebookModule.h"
#include "services/consent/LinkCollector.h"
#include "services/environment/DeviceEnvironment.h"
#include "social/sharing/ScreenShotMaker.h"
#include "social/sharing/ShareAppController.h"
#include "social/sharing/ShareController.h"

void ShareInstaller::InstallBindings(Engine::Container& container) const {
    // ShareController names SlimeScreenShotMaker among its needs, and this template provides it.
    container.BindComponent(captureTemplate);
    container
        .Bind<ShareController, SlimeScreenShotMaker, GUIManagerBase, TriggerLoader, DeviceEnvironment, DataCommutator,
              Tessavo::Network::NetworkController, Platform::Device>()
        .Eager();
}

void ShareAppInstaller::InstallBindings(Engine::Container& container) const {
    // The locking type and the flag are plain values, so the list needs a factory. BindUnlockList
    // calls the same last argument isSaved; here it is always false.
    const auto makeUnlocks = [](Engine::Container& self) {
        auto& profile = self.Get<Velmora::Scripts::PlayerProfile::PlayerProfileController>();
        return std::make_unique<InGameComponentsAvailabilityInfo>(profile, LockingType::ShareAppTriggers, false);
    };
    container.Bind<InGameComponentsAvailabilityInfo>(makeUnlocks)
        .WithId(InGameComponentsAvailabilityInfo::SHARE_APP_TRIGGERS_ID)
        .Eager();
    container.Bind<ShareAppController, ShareAppController::LinkCollector*, ShareAppController::FacebookModule*>();
}
