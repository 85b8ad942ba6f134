/*
 * Declares an installer for each cloud group, holding just the settings that its bindings need.
 * `RemoteConfigInstaller` wraps the Firebase one and runs it after binding the keeper.
 */
#pragma once

#include "engine/di/Container.h"
#include "services/cloud/AWSStorage.h"
#include "services/remoteconfig/RemoteConfigKeeper.h"

// The groups that stand on the cloud back end. Its client is bound by `ClientsInstaller`.

namespace Brenquil::FirebasePlugin::DI {

struct FirebaseAppInstaller {
    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Brenquil::FirebasePlugin::DI

namespace Brenquil::CloudStorage::FirebasePlugin::DI {

struct FirebaseStorageInstaller {
    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Brenquil::CloudStorage::FirebasePlugin::DI

namespace Brenquil::CloudStorage::AWS::DI {

struct AWSStorageInstaller {
    // Read when `InstallBindings` runs, so it must be filled in before that.
    AWSStorage::AWSStorageSettings settings;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Brenquil::CloudStorage::AWS::DI

namespace Brenquil::RemoteConfig::FirebasePlugin::DI {

struct FirebaseRemoteConfigInstaller {
    // Of the keeper's settings type; the provider's settings are built from it at installation.
    Tessavo::RemoteConfig::RemoteConfigKeeper::Settings settings;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Brenquil::RemoteConfig::FirebasePlugin::DI

namespace Tessavo::RemoteConfig::DI {

struct RemoteConfigInstaller {
    // When empty, the lack of a provider is logged as information and is no error.
    std::optional<Brenquil::RemoteConfig::FirebasePlugin::DI::FirebaseRemoteConfigInstaller> providerInstaller;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Tessavo::RemoteConfig::DI
