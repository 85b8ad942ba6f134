#pragma once

#include "engine/di/Container.h"

class GUIManagerBase;
class TriggerPreviewController;

namespace Velmora::Scripts::DI {

/// The home scene's own services. The scene also runs the `TriggersInstaller` and the gate's installer.
struct HomeScreenInstaller {
    GUIManagerBase& guiManager;
    Engine::Template<TriggerPreviewController> triggerPreviewControllerPrefab;

    void InstallBindings(Engine::Container& container) const;
};

/// The same for the play scene.
struct MainSceneInstaller {
    GUIManagerBase& guiManager;
    Engine::Template<TriggerPreviewController> triggerPreviewControllerPrefab;

    void InstallBindings(Engine::Container& container) const;
};

/// The creation scene's own services. The scene also runs the `TriggersInstaller`.
struct SlimeCreationSceneInstaller {
    GUIManagerBase& guiManager;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Velmora::Scripts::DI
