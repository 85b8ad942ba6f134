/*
 * Sets up a scene with toys and a touch surface but no screen. The touch manager, haptics and icon
 * loader are bound before InstallToys, which leaves those three to the scene, and the play surface
 * is added last.
 */
#include "scenes/toys/BareToyScene.h"

#include "content/bundles/BundlesManager.h"
#include "content/bundles/IconsLoader.h"
#include "play/touch/TouchManager.h"
#include "scenes/toys/HostTemplates.h"
#include "scenes/toys/ToyContext.h"
#include "services/haptics/TapticEngine.h"
#include "theme/Kit.h"

namespace Velmora {

void BuildBareToyScene(Engine::SceneObject& root, Engine::Container& container) {
    container.BindNewComponent<TouchManager>("TouchManager").Eager();
    container.Bind<Brenquil::VibrationPlugin::DI::TapticEngine>();
    container.Bind<Scripts::Triggers::IconsLoader, Tessavo::BundlesSystem::BundlesManager>();
    InstallToys(container);
    PlaySurface(Theme::GuiCanvas(root));
}

}  // namespace Velmora
