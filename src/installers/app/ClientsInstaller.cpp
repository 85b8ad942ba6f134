#include "installers/app/ClientsInstaller.h"

#include "app/files/AppFilesManager.h"
#include "platform/cloud/StaticHostClient.h"

using namespace Platform;

void ClientsInstaller::InstallBindings(Engine::Container& container) const {
    const std::string root = Tessavo::ApplicationUtils::AppFilesManager::RootPath();
    container.Bind<ICloudClient>([url = storageUrl, root](Engine::Container&) {
        return std::make_shared<StaticHostClient>(url, root + "/remoteConfigCache.json");
    });
}
