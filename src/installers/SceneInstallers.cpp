/*
 * Binds what the home, play and creation scenes need beyond the shared trigger services. Each
 * installer starts with touch input, adds its own classes, and leaves the window services to
 * BindScreenServices. The type lists name what each class is built from, and some of those types
 * are bound by the TriggersInstaller that runs in the same scene.
 */
#include "installers/SceneInstallers.h"

#include "content/bundles/BundlesManager.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/DataCommutator.h"
#include "creation/SlimeCreationController.h"
#include "play/host/TriggerLoader.h"
#include "play/touch/TouchManager.h"
#include "screens/selection/GameManager.h"
#include "screens/selection/TriggerPreviewController.h"
#include "screens/windows/GUIManagerBase.h"
#include "screens/windows/WindowMarkers.h"
#include "services/consent/PrivacyPolicyModule.h"
#include "services/haptics/TapticEngine.h"

using namespace Engine;
using Brenquil::VibrationPlugin::DI::TapticEngine;

namespace Velmora::Scripts::DI {
namespace {

void BindTouch(Container& container) {
    container.BindNewComponent<TouchManager>("TouchManager").Eager();
}

/// `preview` is empty in a scene that has none.
void BindScreenServices(Container& container, GUIManagerBase& guiManager,
                        const Template<TriggerPreviewController>& preview = {}) {
    // The scene's manager is bound by reference and not made here, so it has to outlive its use
    // through the container.
    container.BindInstance(guiManager);
    if (preview) container.BindComponent(preview);
    container.BindNewComponent<DelayedScreenShower>("DelayedScreenShower").Eager();
    // The catalogue made by the TriggersInstaller asks for this loader, so a scene that runs that
    // installer needs this binding.
    container.Bind<Triggers::IconsLoader, Tessavo::BundlesSystem::BundlesManager>();
}

}  // namespace

void HomeScreenInstaller::InstallBindings(Container& container) const {
    BindTouch(container);
    container.Bind<TapticEngine, Platform::Device>();
    BindScreenServices(container, guiManager, triggerPreviewControllerPrefab);
    container.Bind<Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule>();
}

void MainSceneInstaller::InstallBindings(Container& container) const {
    BindTouch(container);
    container.Bind<TapticEngine, Platform::Device>();
    // The home scene has no such binding; otherwise the two installers bind the same things.
    container.Bind<GameManager, TriggerLoader, DataCommutator>();
    BindScreenServices(container, guiManager, triggerPreviewControllerPrefab);
    container.Bind<Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule>();
}

void SlimeCreationSceneInstaller::InstallBindings(Container& container) const {
    using Creation = SlimeCreation::SlimeCreationController;
    BindTouch(container);
    // DataCommutator and SoundsLibrary come from the TriggersInstaller, and so does TriggerLoader,
    // but only if its prefab is set there.
    container.Bind<Creation, DataCommutator, TriggerLoader, SoundsLibrary, Creation::Settings>();
    container.Bind<TapticEngine, Platform::Device>();
    // No preview is passed, so the default empty template skips that binding.
    BindScreenServices(container, guiManager);
}

}  // namespace Velmora::Scripts::DI
