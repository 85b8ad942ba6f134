/*
 * Declares an installer for each analytics service, one that combines three of them, and one for
 * the app's statistics. The combined installer holds the others by value together with a flag for
 * each, so a scene or app can carry settings for a service that is switched off.
 */
#pragma once

#include "engine/di/Container.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppStatisticsAnalyticsController.h"
#include "services/analytics/AppsFlyerModule.h"
#include "services/analytics/FacebookModule.h"
#include "services/analytics/FireBaseModule.h"

namespace Brenquil::Analytics {

namespace AppsFlyerPlugin::DI {
struct AppsFlyerInstaller {
    AppsFlyerModule::Settings settings;

    void InstallBindings(Engine::Container& container) const;
};
}  // namespace AppsFlyerPlugin::DI

namespace FireBasePlugin::DI {
struct FirebaseInstaller {
    FireBaseModule::Settings settings;

    void InstallBindings(Engine::Container& container) const;
};
}  // namespace FireBasePlugin::DI

namespace FacebookPlugin::DI {
struct FacebookInstaller {
    FacebookModule::Settings settings;

    void InstallBindings(Engine::Container& container) const;
};
}  // namespace FacebookPlugin::DI

namespace FabricPlugin::DI {
// Needs no settings, and is not a part of AnalyticInstaller, so it has to be run on its own.
struct FabricInstaller {
    void InstallBindings(Engine::Container& container) const;
};
}  // namespace FabricPlugin::DI

namespace Installer {

/// The services that are sent events, and the machinery that takes events to them.
struct AnalyticInstaller {
    // Off by default, like the other two flags. While it is off, the settings in the installer
    // below are not bound or used.
    bool isEnableAppsFlyer = false;
    AppsFlyerPlugin::DI::AppsFlyerInstaller appsFlyerInstaller;
    bool isEnableFireBase = false;
    FireBasePlugin::DI::FirebaseInstaller fireBaseInstaller;
    bool isEnableFacebook = false;
    FacebookPlugin::DI::FacebookInstaller facebookInstaller;
    // Bound as a shared copy whatever the flags are, since the manager always needs it.
    Tessavo::Analytics::AnalyticsManager::Settings settings;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Installer
}  // namespace Brenquil::Analytics

struct AppStatisticsInstaller {
    AppStatisticsAnalyticsController::Settings analyticsSettings;

    void InstallBindings(Engine::Container& container) const {
        // The controller is constructed while the bindings are being made, not by a factory on
        // request, so it can depend on nothing but its settings.
        container.BindInstance(std::make_shared<AppStatisticsAnalyticsController>(analyticsSettings));
    }
};
