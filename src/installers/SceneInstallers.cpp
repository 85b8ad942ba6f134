#include "installers/SceneInstallers.h"

#include "content/bundles/BundlesManager.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/DataCommutator.h"
#include "play/host/TriggerLoader.h"
#include "play/touch/TouchManager.h"
#include "screens/selection/GameManager.h"
#include "screens/selection/TriggerPreviewController.h"
#include "screens/windows/GUIManagerBase.h"
#include "screens/windows/WindowMarkers.h"
#include "services/consent/PrivacyPolicyModule.h"
#include "services/haptics/TapticEngine.h"

using namespace Engine;

namespace Velmora::Scripts::DI {
namespace {

void BindSharedServices(Container& container, GUIManagerBase& guiManager,
                        const Template<TriggerPreviewController>& preview) {
    container.BindNewComponent<TouchManager>("TouchManager").Eager();
    container.Bind<Brenquil::VibrationPlugin::DI::TapticEngine>();
    container.BindInstance(guiManager);
    container.BindComponent(preview);
    container.BindNewComponent<DelayedScreenShower>("DelayedScreenShower").Eager();
    container.Bind<Triggers::IconsLoader, Tessavo::BundlesSystem::BundlesManager>();
}

}  // namespace

void HomeScreenInstaller::InstallBindings(Container& container) const {
    BindSharedServices(container, guiManager, triggerPreviewControllerPrefab);
    container.Bind<Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule>();
}

void MainSceneInstaller::InstallBindings(Container& container) const {
    BindSharedServices(container, guiManager, triggerPreviewControllerPrefab);
    container.Bind<GameManager, TriggerLoader, DataCommutator>();
}

}  // namespace Velmora::Scripts::DI
