/*
 * Binds the cloud groups so that they find one another through shared interfaces. `Authenticate`
 * and the remote config provider are bound as `IFirebaseService`, which `FirebaseAppInitializing`
 * takes as a list, and `FirebaseStorage` as `IAuthenticatedDependent`, which `Authenticate` takes
 * likewise. Both storages are bound as `IStorageProvider`.
 */
#include "installers/app/CloudInstallers.h"

#include "engine/core/Log.h"
#include "services/cloud/FirebaseStorage.h"
#include "services/remoteconfig/FirebaseRemoteConfigProvider.h"

using Brenquil::FirebasePlugin::IFirebaseService;
using Engine::Container;
using Platform::ICloudClient;
using Tessavo::CloudStorage::IStorageProvider;
using Tessavo::RemoteConfig::IRemoteConfigProvider;

void Brenquil::FirebasePlugin::DI::FirebaseAppInstaller::InstallBindings(Container& container) const {
    container.Bind<FirebaseAppInitializing, ICloudClient, std::vector<IFirebaseService*>>();
}

void Brenquil::CloudStorage::FirebasePlugin::DI::FirebaseStorageInstaller::InstallBindings(Container& container) const {
    using namespace Auth::FirebasePlugin;
    using namespace Tessavo::ApplicationUtils;
    container.Bind<Authenticate, ICloudClient, std::vector<IAuthenticatedDependent*>>()
        .As<IFirebaseService>()
        .As<Tessavo::Authentication::IAuthenticate>();
    // `ConnectionSettings` and `UrlUtility` are bound by `ModulesInstaller`, so this group relies
    // on that one.
    container.Bind<FirebaseStorage, ICloudClient, ConnectionSettings, UrlUtility>()
        .As<IStorageProvider>()
        .As<IAuthenticatedDependent>();
}

void Brenquil::CloudStorage::AWS::DI::AWSStorageInstaller::InstallBindings(Container& container) const {
    // Made here, straight from the settings, so unlike `FirebaseStorage` it asks for no
    // `ICloudClient`.
    container.BindInstance(std::make_shared<AWSStorage>(settings)).As<IStorageProvider>();
}

void Brenquil::RemoteConfig::FirebasePlugin::DI::FirebaseRemoteConfigInstaller::InstallBindings(
    Container& container) const {
    // The provider below takes its settings from the container, so they are bound beside it.
    container.BindInstance(std::make_shared<FirebaseRemoteConfigProvider::Settings>(settings));
    container.Bind<FirebaseRemoteConfigProvider, ICloudClient, FirebaseRemoteConfigProvider::Settings>()
        .As<IRemoteConfigProvider>()
        .As<IFirebaseService>()
        .Eager();
}

void Tessavo::RemoteConfig::DI::RemoteConfigInstaller::InstallBindings(Container& container) const {
    // Bound before the check, so the container knows the keeper even when no provider is set.
    container.Bind<RemoteConfigKeeper, IRemoteConfigProvider*>();
    if (!providerInstaller) return Engine::Log::Info("RemoteConfigInstaller : provider is missed");
    providerInstaller->InstallBindings(container);
}
