/*
 * Binds the creation scene's touch input, creation controller, haptics and window services. The
 * controller's catalogue and sound library come from the TriggersInstaller, which runs in the same
 * scene.
 */
#include "installers/SlimeCreationSceneInstaller.h"

#include "content/bundles/BundlesManager.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/DataCommutator.h"
#include "creation/SlimeCreationController.h"
#include "play/host/TriggerLoader.h"
#include "play/touch/TouchManager.h"
#include "screens/windows/GUIManagerBase.h"
#include "screens/windows/WindowMarkers.h"
#include "services/haptics/TapticEngine.h"

namespace Velmora::Scripts::DI {

void SlimeCreationSceneInstaller::InstallBindings(Engine::Container& container) const {
    using Creation = SlimeCreation::SlimeCreationController;
    container.BindNewComponent<TouchManager>("TouchManager").Eager();
    container.Bind<Creation, DataCommutator, TriggerLoader, SoundsLibrary, Creation::Settings>();
    container.Bind<Brenquil::VibrationPlugin::DI::TapticEngine>();
    // Bound by reference, so the scene's manager has to outlive its use through the container.
    container.BindInstance(guiManager);
    container.BindNewComponent<DelayedScreenShower>("DelayedScreenShower").Eager();
    // Needed by the TriggersInstaller's catalogue, which asks for this loader when it is made.
    container.Bind<Triggers::IconsLoader, Tessavo::BundlesSystem::BundlesManager>();
}

}  // namespace Velmora::Scripts::DI
