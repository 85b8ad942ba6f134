#pragma once

#include "installers/AnyInstaller.h"

namespace Brenquil::DI {

/// Runs the installer of each group of outside services that is switched on. Nothing of any other group is bound, so
/// whoever uses such a service asks for it with `Find`.
struct ThirdPartyInstaller {
    bool IsUseFirebase = false;
    bool isEnableAnalytics = false;
    bool isEnableAds = false;
    bool isEnableLocalPush = false;
    bool isEnableFabricCrashlytics = false;
    bool isEnableCloudStorage = false;
    bool isEnableRemoteConfig = false;
    bool isEnableRemoteLocalizationFromConfig = false;

    AnyInstaller firebaseAppInstaller;
    AnyInstaller analyticInstaller;
    AnyInstaller privacyPolicyInstaller;
    AnyInstaller adsInstaller;
    AnyInstaller localPushInstaller;
    AnyInstaller fabricInstaller;
    AnyInstaller cloudStorageInstaller;
    AnyInstaller remoteConfigInstaller;
    AnyInstaller localizationInstaller;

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
