/*
 * Binds the trigger catalogue and the data, settings, sounds and managers around it. The toy
 * installers run first and supply, among others, the SlimeCreationSettings that the catalogue and
 * the migration controller need. The catalogue itself is built by MakeCatalogue from what the
 * container holds by then.
 */
#include "installers/TriggersInstaller.h"

#include "content/bundles/BundlesManager.h"
#include "content/bundles/FmodBundles.h"
#include "content/bundles/IconsLoader.h"
#include "content/catalogue/DataCommutator.h"
#include "content/config/ConfigReader.h"
#include "content/profile/DataMigrationController.h"
#include "content/profile/PlayerProfileController.h"
#include "play/host/TriggerLoader.h"

namespace Velmora::Scripts::DI {
namespace {

using Engine::Container;
using Tessavo::BundlesSystem::BundlesManager;
using Velmora::Managers::DataMigrationController;

// The IconsLoader asked for here is bound by the scene's own installer, so the catalogue can be
// made only in a container where that has run too.
std::unique_ptr<DataCommutator> MakeCatalogue(Container& services, bool isIgnoreConfig) {
    auto catalogue = std::make_unique<DataCommutator>(
        services.Get<TriggersData>(), services.Get<SlimeCreationSettings>(),
        services.Get<PlayerProfile::PlayerProfileController>(), services.Get<BundlesManager>(),
        services.Get<Tessavo::ApplicationUtils::ConfigReader>(), services.Get<Triggers::IconsLoader>(),
        services.Get<FmodBundles>(), services.Get<DataMigrationController>());
    // Set after construction, so the constructor cannot act on it, but before anyone else receives
    // the catalogue.
    catalogue->isIgnoreConfig = isIgnoreConfig;
    return catalogue;
}

}  // namespace

void TriggersInstaller::InstallBindings(Container& container) const {
    decorationInstaller.InstallBindings(container);
    creationInstaller.InstallBindings(container);
    physicObjectsOnMeshInstaller.InstallBindings(container);
    // An empty template binds no loader, and then classes that need a TriggerLoader cannot get it
    // from here.
    if (triggerLoaderPrefab) container.BindComponent(triggerLoaderPrefab).Eager();
    container.BindInstance(triggersData);
    // The flag is captured by value, so the factory keeps no pointer to the installer.
    container.Bind<DataCommutator>(
        [ignores = isIgnoreConfig](Container& self) { return MakeCatalogue(self, ignores); });
    container.Bind<DataMigrationController, SlimeCreationSettings, SoundsLibrary>().Eager();
    container.Bind<FmodBundles, BundlesManager>();
    container.BindInstance(std::make_shared<SoundsLibrary>(SoundsLibrary::FromResources()));
}

}  // namespace Velmora::Scripts::DI
