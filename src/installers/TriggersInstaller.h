#pragma once

#include "content/catalogue/TriggersData.h"
#include "engine/di/Container.h"
#include "installers/ToyInstallers.h"

class TriggerLoader;

namespace Velmora::Scripts::DI {

/// What a scene needs to list and show triggers. The scene's own installer binds the `IconsLoader`.
struct TriggersInstaller {
    DecorationInstaller decorationInstaller;
    SlimeCreation::DI::SlimeCreationInstaller creationInstaller;
    PhysicObjectsOnMesh::PhysicObjectsOnMeshInstaller physicObjectsOnMeshInstaller;
    Engine::Template<TriggerLoader> triggerLoaderPrefab;  ///< Without one the scene only lists triggers.
    std::shared_ptr<TriggersData> triggersData = TriggersData::FromResources();
    bool isIgnoreConfig = false;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Velmora::Scripts::DI
