/*
 * Binds the app-wide services and names what each is made from. The content services form a chain:
 * `ConfigReader` takes the server files adapter, `Storage` takes the list of storage providers,
 * and `ContentLoader` takes both along with the scheduler and the device. `Platform::Device` is
 * not bound here, so the container must get it elsewhere.
 */
#include "installers/app/ModulesInstaller.h"

#include "app/debug/AppDebugModes.h"
#include "app/debug/HiddenMenu.h"
#include "app/lifecycle/AppManager.h"
#include "app/network/NetworkController.h"
#include "app/scheduler/CoroutineHelper.h"
#include "content/bundles/BundlesManager.h"
#include "content/config/ConfigReader.h"
#include "content/config/UrlUtility.h"
#include "content/download/ContentLoader.h"
#include "content/download/Storage.h"
#include "platform/device/Device.h"

namespace Tessavo::DI {

using namespace ApplicationUtils;

void ModulesInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind<Scheduler>();
    // Without app settings, nothing is bound for them here. When given they are copied, so later
    // changes to the installer do not reach the container.
    if (appSettings) container.BindInstance(std::make_shared<AppSettings>(*appSettings));
    container.BindNewComponent<AppManager>("AppManager").Eager();
    container.BindInstance(std::make_shared<DebugValues>(debugValues));
    container.Bind<AppDebugModes, DebugValues*>().Eager();
    container.Bind<UrlUtility>().Eager();
    container.BindInstance(std::make_shared<ConnectionSettings>(connectionSettings));
    // Shared, not copied: the container gets the very object that the installer holds.
    container.BindInstance(serverConfigFilesAdapter);
    container.Bind<ConfigReader, ServerConfigFilesAdapter>();
    container.BindNewComponent<CoroutineHelper>("CoroutineHelper");
    container.Bind<Network::NetworkController, CoroutineHelper, Platform::Device>();
    container.Bind<CloudStorage::Storage, std::vector<CloudStorage::IStorageProvider*>>();
    container.Bind<BundlesSystem::ContentLoader, ConfigReader, Scheduler, CloudStorage::Storage, Platform::Device>();
    container.BindNewComponent<BundlesSystem::BundlesManager>("BundlesManager");
    container.BindNewComponent<HiddenMenu>("HiddenMenu").Eager();
}

}  // namespace Tessavo::DI
