#pragma once

#include <functional>

#include "engine/di/Container.h"

namespace Brenquil::DI {

/// Runs the installer of each group of outside services that is switched on. Nothing of any other group is bound, so
/// whoever uses such a service asks for it with `Find`.
struct ThirdPartyInstaller {
    /// Any installer, whatever its type.
    class Group {
    public:
        Group() = default;
        template <class Installer>
        requires requires { &Installer::InstallBindings; }
        Group(Installer installer)
            : install([installer](Engine::Container& into) { installer.InstallBindings(into); }) {}

        void operator()(Engine::Container& container) const {
            if (install) install(container);
        }

    private:
        std::function<void(Engine::Container&)> install;
    };

    bool IsUseFirebase = false;
    bool isEnableAnalytics = false;
    bool isEnableAds = false;
    bool isEnableLocalPush = false;
    bool isEnableFabricCrashlytics = false;
    bool isEnableCloudStorage = false;
    bool isEnableRemoteConfig = false;
    bool isEnableRemoteLocalizationFromConfig = false;

    Group firebaseAppInstaller;
    Group analyticInstaller;
    Group privacyPolicyInstaller;
    Group adsInstaller;
    Group localPushInstaller;
    Group fabricInstaller;
    Group cloudStorageInstaller;
    Group remoteConfigInstaller;
    Group localizationInstaller;

    void InstallBindings(Engine::Container& container) const {
        if (IsUseFirebase) firebaseAppInstaller(container);
        if (isEnableAnalytics) analyticInstaller(container);
        if (isEnableAnalytics) privacyPolicyInstaller(container);
        if (isEnableAds) adsInstaller(container);
        if (isEnableLocalPush) localPushInstaller(container);
        if (isEnableFabricCrashlytics) fabricInstaller(container);
        if (isEnableCloudStorage) cloudStorageInstaller(container);
        if (isEnableRemoteConfig) remoteConfigInstaller(container);
        if (isEnableRemoteLocalizationFromConfig) localizationInstaller(container);
    }
};

}  // namespace Brenquil::DI
