#pragma once

#include "engine/di/Container.h"

class GUIManagerBase;

namespace Velmora::Scripts::DI {

/// The creation scene's own services. The scene also runs the `TriggersInstaller`.
struct SlimeCreationSceneInstaller {
    GUIManagerBase& guiManager;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Velmora::Scripts::DI
