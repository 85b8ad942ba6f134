#include "installers/ShareInstaller.h"

#include "app/network/NetworkController.h"
#include "content/catalogue/DataCommutator.h"
#include "play/host/TriggerLoader.h"
#include "screens/windows/GUIManagerBase.h"
#include "services/environment/DeviceEnvironment.h"
#include "social/sharing/ScreenShotMaker.h"
#include "social/sharing/ShareController.h"

void ShareInstaller::InstallBindings(Engine::Container& container) const {
    container.BindComponent(captureTemplate);
    container
        .Bind<ShareController, SlimeScreenShotMaker, GUIManagerBase, TriggerLoader, DeviceEnvironment, DataCommutator,
              Tessavo::Network::NetworkController>()
        .Eager();
}
