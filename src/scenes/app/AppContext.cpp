#include "scenes/app/AppContext.h"

#include <filesystem>

#include "app/files/AppFilesManager.h"
#include "app/startup/DeploymentSettings.h"
#include "engine/net/Http.h"
#include "installers/app/AnalyticEventsInstaller.h"
#include "installers/app/ClientsInstaller.h"
#include "installers/app/CloudInstallers.h"
#include "installers/app/LocalizationInstaller.h"
#include "installers/app/ModulesInstaller.h"
#include "installers/app/PrivacyPolicyInstaller.h"
#include "installers/app/ProjectInstaller.h"
#include "installers/app/ThirdPartyInstaller.h"
#include "installers/app/TimeInstaller.h"
#include "services/analytics/AnalyticsTable.h"

namespace Velmora {
namespace {

using namespace Brenquil;
using namespace Tessavo::ApplicationUtils;
using Brenquil::DI::ThirdPartyInstaller;

bool IsOn(const std::string& module) {
    return DeploymentSettings::Flag("modules." + module);
}

Tessavo::DI::ModulesInstaller Modules() {
    Tessavo::DI::ModulesInstaller modules{.appSettings = AppSettings(),
                                          .serverConfigFilesAdapter = ServerConfigFilesAdapter::FromResources()};
    ConnectionSettings& hosts = modules.connectionSettings;
    hosts.devHost = hosts.testHost = hosts.stageHost = hosts.prodHost = StorageUrl();
    modules.debugValues = {.Common = true,
                           .GameData = true,
                           .Advertisments = true,
                           .Analytic = true,
                           .PushNotifiaction = true,
                           .Requests = true,
                           .ConnectionManager = true,
                           .Bundles = true,
                           .Gui = true,
                           .FB = true};
    return modules;
}

ThirdPartyInstaller::Group StorageGroup() {
    if (DeploymentSettings::Text("storage.provider") == "AWS") {
        return CloudStorage::AWS::DI::AWSStorageInstaller{{StorageUrl()}};
    }
    return CloudStorage::FirebasePlugin::DI::FirebaseStorageInstaller();
}

ThirdPartyInstaller::Group RemoteConfigGroup() {
    RemoteConfig::FirebasePlugin::DI::FirebaseRemoteConfigInstaller provider;
    provider.settings.valuesList = {
        {"ads_provider", "AdMob"}, {"showOnboardingLogic", "baseLogic"}, {"isOnBoardingWithSounds", "true"}};
    return Tessavo::RemoteConfig::DI::RemoteConfigInstaller{provider};
}

ThirdPartyInstaller OutsideServices() {
    using namespace Analytics::PrivacyPolicy;
    return {
        .IsUseFirebase = IsOn("IsUseFirebase"),
        .isEnableAnalytics = IsOn("isEnableAnalytics"),
        .isEnableAds = IsOn("isEnableAds"),
        .isEnableLocalPush = IsOn("isEnableLocalPush"),
        .isEnableFabricCrashlytics = IsOn("isEnableFabricCrashlytics"),
        .isEnableCloudStorage = IsOn("isEnableCloudStorage"),
        .isEnableRemoteConfig = IsOn("isEnableRemoteConfig"),
        .isEnableRemoteLocalizationFromConfig = IsOn("isEnableRemoteLocalizationFromConfig"),
        .firebaseAppInstaller = FirebasePlugin::DI::FirebaseAppInstaller(),
        .privacyPolicyInstaller = Analytics::PrivacyPolicy::DI::PrivacyPolicyInstaller{LinkCollector::FromSettings()},
        .cloudStorageInstaller = StorageGroup(),
        .remoteConfigInstaller = RemoteConfigGroup(),
        .localizationInstaller = Localization::LocalizationInstaller(),
    };
}

}  // namespace

std::string StorageUrl() {
    const std::string url = DeploymentSettings::Text("storage.url");
    if (!url.empty()) return url;
    return Engine::Http::FileUrl(
        (std::filesystem::path(AppFilesManager::AssetsPath()).parent_path() / "cloud").string());
}

void InstallAppContext(Engine::SceneObject&, Engine::Container& container) {
    using Localization::LocalizationSync;
    const auto modules = Modules();
    // The built-in words, for whatever is missing or switched off later on.
    LocalizationSync::UpdateLocalization(
        modules.serverConfigFilesAdapter->GetConfigByName<std::string>(LocalizationSync::CONFIG_NAME).value_or(""));

    modules.InstallBindings(container);
    TimeInstaller().InstallBindings(container);
    ProjectInstaller{AnalyticsTable::IntParam("count_session")}.InstallBindings(container);
    AnalyticEventsInstaller{EventData::MAIN_SCENE_ID, AnalyticsTable::Registry()}.InstallBindings(container);
    ClientsInstaller{StorageUrl(), DeploymentSettings::Text("analytics.url"), DeploymentSettings::Text("deepLink")}
        .InstallBindings(container);
    OutsideServices().InstallBindings(container);
}

}  // namespace Velmora
