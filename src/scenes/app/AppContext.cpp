/*
 * Fills the app-wide container with the services that the scenes use. Small helpers each turn the
 * deployment settings and `AnalyticsTable` into one installer, and `OutsideServices` gathers the
 * third-party ones together with the switches that say which are wanted. `InstallAppContext` then
 * loads the built-in words, binds the device and runs the installers in turn. The settings must be
 * loaded by then, since the helpers read them when they are called.
 */
#include "scenes/app/AppContext.h"

#include <filesystem>

#include "app/files/AppFilesManager.h"
#include "app/startup/DeploymentSettings.h"
#include "engine/net/Http.h"
#include "installers/app/AdsInstaller.h"
#include "installers/app/AnalyticEventsInstaller.h"
#include "installers/app/AnalyticInstaller.h"
#include "installers/app/ClientsInstaller.h"
#include "installers/app/CloudInstallers.h"
#include "installers/app/LocalizationInstaller.h"
#include "installers/app/ModulesInstaller.h"
#include "installers/app/PrivacyPolicyInstaller.h"
#include "installers/app/ProjectInstaller.h"
#include "installers/app/RemoteNotification.h"
#include "installers/app/ThirdPartyInstaller.h"
#include "installers/app/TimeInstaller.h"
#include "scenes/app/DeepLinkKeys.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/notifications/NotificationsAnalyticsHandler.h"

namespace Velmora {
namespace {

using namespace Brenquil;
using namespace Tessavo::ApplicationUtils;
using Brenquil::DI::ThirdPartyInstaller;

Tessavo::DI::ModulesInstaller Modules() {
    Tessavo::DI::ModulesInstaller modules{.appSettings = AppSettings(),
                                          .serverConfigFilesAdapter = ServerConfigFilesAdapter::FromResources()};
    ConnectionSettings& hosts = modules.connectionSettings;
    // All four hosts get the one storage address, so choosing another of these environments
    // doesn't lead to another server.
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

// The comparison is exact: only "AWS" selects that installer, and anything else, such as "aws" or
// an empty provider, gets Firebase. The address is passed on only in the first case.
AnyInstaller StorageGroup() {
    if (DeploymentSettings::Current().storage.provider == "AWS") {
        return CloudStorage::AWS::DI::AWSStorageInstaller{{StorageUrl()}};
    }
    return CloudStorage::FirebasePlugin::DI::FirebaseStorageInstaller();
}

AnyInstaller RemoteConfigGroup() {
    RemoteConfig::FirebasePlugin::DI::FirebaseRemoteConfigInstaller provider;
    // Values written into the app for three remote settings. They are all text, even the truth
    // value.
    provider.settings.valuesList = {
        {"ads_provider", "AdMob"}, {"showOnboardingLogic", "baseLogic"}, {"isOnBoardingWithSounds", "true"}};
    return Tessavo::RemoteConfig::DI::RemoteConfigInstaller{provider};
}

AnyInstaller AnalyticsGroup() {
    const auto& modules = DeploymentSettings::Current().modules;
    Analytics::Installer::AnalyticInstaller analytics{.isEnableAppsFlyer = modules.isEnableAppsFlyer,
                                                      .isEnableFireBase = modules.isEnableFireBase,
                                                      .isEnableFacebook = modules.isEnableFacebook,
                                                      .settings = {AnalyticsTable::AllEvents()}};
    // A reference, so the lines below change the installer that is returned, not a copy.
    auto& attribution = analytics.appsFlyerInstaller.settings;
    attribution.devKey = DeploymentSettings::Current().analytics.attributionKey;
    // The analytics settings get the whole table of events, but attribution gets just these three.
    // A new event doesn't reach it unless it is added here.
    for (const EventKey key : {Events::StartSession, Events::ActivateMaterialEvent, Events::RewardedVideo}) {
        attribution.analyticEvents.push_back(AnalyticsTable::Event(key));
    }
    analytics.facebookInstaller.settings.deepLinkKeys = {DeepLinkKeys::ONBOARDING_SCENE, DeepLinkKeys::IDLE_ANIMATIONS,
                                                         DeepLinkKeys::LOADING_COVER};
    return analytics;
}

// Joins one provider's ids with the test switch, which the providers share: neither can be put in
// test mode alone.
Tessavo::Ads::AdAccount AdAccountAt(const DeploymentSettings::Settings::AdAccount& ids) {
    return {ids.appId, ids.rewarded, ids.interstitial, ids.banner, DeploymentSettings::Current().ads.testMode};
}

AnyInstaller AdsGroup() {
    const auto& settings = DeploymentSettings::Current();
    return Tessavo::Ads::DI::AdsInstaller{
        .settings = {.IsUseRemoteConfig = settings.modules.isEnableRemoteConfig && settings.modules.IsUseFirebase},
        .providerInstallers = {Ads::AdMobPlugin::DI::AdMobInstaller{{AdAccountAt(settings.ads.adMob)}},
                               Ads::VidnetAdsPlugin::DI::VidnetAdsInstaller{{AdAccountAt(settings.ads.vidnet)}}}};
}

AnyInstaller NotificationsGroup() {
    // Shared ownership keeps the handler alive in the returned installer after this function ends.
    const auto handler = std::make_shared<NotificationsAnalyticsHandler>();
    handler->userPermissionReusltEvent = AnalyticsTable::Event(Events::NotificationPermissionResult);
    handler->isUserAgreed = AnalyticsTable::StringParam(Params::IsUserAgreed);
    // Each entry pairs a name with a number of days, 1, 3 or 7, and with the key of its words. The
    // number and the key's ending have to be kept in step by hand.
    return Tessavo::Notification::RemoteNotification{{.Notifications = {{"Next day", 1, "Notifications/Day1"},
                                                                        {"Third day", 3, "Notifications/Day3"},
                                                                        {"A week", 7, "Notifications/Day7"}},
                                                      .AnalyticsHandler = handler}};
}

// Every group is built whatever its switch says; the switches travel beside them, and choosing is
// left to `ThirdPartyInstaller`. A helper must therefore work even when its service is turned off,
// and must not count on that service's settings being filled in.
ThirdPartyInstaller OutsideServices() {
    using namespace Analytics::PrivacyPolicy;
    const auto& modules = DeploymentSettings::Current().modules;
    return {
        .IsUseFirebase = modules.IsUseFirebase,
        .isEnableAnalytics = modules.isEnableAnalytics,
        .isEnableAds = modules.isEnableAds,
        .isEnableLocalPush = modules.isEnableLocalPush,
        .isEnableFabricCrashlytics = modules.isEnableFabricCrashlytics,
        .isEnableCloudStorage = modules.isEnableCloudStorage,
        .isEnableRemoteConfig = modules.isEnableRemoteConfig,
        .isEnableRemoteLocalizationFromConfig = modules.isEnableRemoteLocalizationFromConfig,
        .firebaseAppInstaller = FirebasePlugin::DI::FirebaseAppInstaller(),
        .analyticInstaller = AnalyticsGroup(),
        .privacyPolicyInstaller = Analytics::PrivacyPolicy::DI::PrivacyPolicyInstaller{LinkCollector::FromSettings()},
        .adsInstaller = AdsGroup(),
        .localPushInstaller = NotificationsGroup(),
        .fabricInstaller = Analytics::FabricPlugin::DI::FabricInstaller(),
        .cloudStorageInstaller = StorageGroup(),
        .remoteConfigInstaller = RemoteConfigGroup(),
        .localizationInstaller = Localization::LocalizationInstaller(),
    };
}

}  // namespace

// A configured address wins. Without one, a folder named `cloud` beside the assets stands in:
// assets in `/opt/app/assets` give a file address for `/opt/app/cloud`. The assets path must not
// end in a slash, since `parent_path` would then only drop the slash and `cloud` would be looked
// for inside the assets. `DescribeDevice` uses the same address for the device.
std::string StorageUrl() {
    const std::string& url = DeploymentSettings::Current().storage.url;
    if (!url.empty()) return url;
    return Engine::Http::FileUrl(
        (std::filesystem::path(AppFilesManager::AssetsPath()).parent_path() / "cloud").string());
}

void InstallAppContext(Engine::SceneObject&, Engine::Container& container, Platform::Device& device) {
    using Localization::LocalizationSync;
    // Kept in a variable because it is needed twice: its config adapter supplies the words now,
    // and its bindings are installed below. If the config has no words, an empty text is passed
    // on.
    const auto modules = Modules();
    // The built-in words, for whatever is missing or switched off later on.
    LocalizationSync::UpdateLocalization(
        modules.serverConfigFilesAdapter->GetConfigByName<std::string>(LocalizationSync::CONFIG_NAME).value_or(""));

    container.BindInstance(device);
    modules.InstallBindings(container);
    TimeInstaller().InstallBindings(container);
    ProjectInstaller{AnalyticsTable::IntParam(Params::CountSession)}.InstallBindings(container);
    AnalyticEventsInstaller{EventData::MAIN_SCENE_ID, AnalyticsTable::Registry()}.InstallBindings(container);
    const auto& settings = DeploymentSettings::Current();
    ClientsInstaller{StorageUrl(), settings.analytics.url, settings.deepLink}.InstallBindings(container);
    // Comes after the words are loaded, so that localization from outside finds them already in
    // place.
    OutsideServices().InstallBindings(container);
    AppStatisticsInstaller{{AnalyticsTable::Event(Events::LaunchFromNotification),
                            AnalyticsTable::StringParam(Params::IsFromLocal),
                            AnalyticsTable::StringParam(Params::IsFromRemote)}}
        .InstallBindings(container);
}

}  // namespace Velmora
