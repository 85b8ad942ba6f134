/*
 * Binds the settings of decorations, slime creation and objects on the mesh, and the managers of
 * the first and last. Settings are bound as shared copies, so changing an installer's fields after
 * it has run has no effect on what was bound.
 */
#pragma once

#include "content/settings/SlimeCreationSettings.h"
#include "engine/di/Container.h"
#include "play/balls/PhysicObjectsOnMeshManager.h"
#include "play/decoration/DecorationManager.h"

// The three small installers that `TriggersInstaller` runs first.

struct DecorationInstaller {
    using Manager = Velmora::Scripts::Decoration::DecorationManager;

    Manager::Settings settings;

    void InstallBindings(Engine::Container& container) const {
        container.BindInstance(std::make_shared<Manager::Settings>(settings));
        container.Bind<Manager, Manager::Settings>().Eager();
    }
};

namespace Velmora::Scripts::SlimeCreation::DI {

struct SlimeCreationInstaller {
    // Loaded whenever an installer is constructed without a value for it, not when the bindings
    // are made.
    SlimeCreationSettings creationSettings = SlimeCreationSettings::FromResources();

    void InstallBindings(Engine::Container& container) const {
        // No manager is bound with these; the catalogue and the DataMigrationController ask for
        // them.
        container.BindInstance(std::make_shared<SlimeCreationSettings>(creationSettings));
    }
};

}  // namespace Velmora::Scripts::SlimeCreation::DI

namespace PhysicObjectsOnMesh {

struct PhysicObjectsOnMeshInstaller {
    PhysicObjectsOnMeshManager::Settings settings;

    void InstallBindings(Engine::Container& container) const {
        container.BindInstance(std::make_shared<PhysicObjectsOnMeshManager::Settings>(settings));
        container.Bind<PhysicObjectsOnMeshManager, PhysicObjectsOnMeshManager::Settings>().Eager();
    }
};

}  // namespace PhysicObjectsOnMesh
