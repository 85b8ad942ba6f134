/*
 * Binds the analytics services and the path by which events reach them. BindService gives a
 * service its settings, its module and a sender; the listener takes a vector of senders, and the
 * manager is built on the listener. A service whose installer does not run therefore has no
 * sender.
 */
#include "installers/app/AnalyticInstaller.h"

#include "services/analytics/FabricModule.h"

namespace Brenquil::Analytics {
namespace {

using namespace Tessavo::Analytics;
using Engine::Container;

// Returns the module's binding, not the sender's, so that a caller can bind the module under a
// further interface, as the Firebase installer does.
template <class Module, class Client, class ItsSender>
auto BindService(Container& container, const typename Module::Settings& settings) {
    container.BindInstance(std::make_shared<typename Module::Settings>(settings));
    auto module = container.Bind<Module, Client, typename Module::Settings>();
    // Sender is the type the listener collects; without As the service would be bound but not
    // found under it.
    container.Bind<ItsSender, Module>().template As<Sender>();
    return module;
}

}  // namespace

void AppsFlyerPlugin::DI::AppsFlyerInstaller::InstallBindings(Container& container) const {
    BindService<AppsFlyerModule, Platform::IAttributionClient, AppsFlyerSender>(container, settings);
}

void FireBasePlugin::DI::FirebaseInstaller::InstallBindings(Container& container) const {
    BindService<FireBaseModule, Platform::IAnalyticsClient, FireBaseSender>(container, settings)
        .As<FirebasePlugin::IFirebaseService>();
}

void FacebookPlugin::DI::FacebookInstaller::InstallBindings(Container& container) const {
    BindService<FacebookModule, Platform::ISocialClient, FbSender>(container, settings);
}

void FabricPlugin::DI::FabricInstaller::InstallBindings(Container& container) const {
    // Has no settings and no sender, so the listener does not pass events to it. AnalyticInstaller
    // does not run this installer.
    container.Bind<FabricModule, Platform::ICrashReporter>();
}

void Installer::AnalyticInstaller::InstallBindings(Container& container) const {
    // With all three flags off, no sender is bound here, while the listener and the manager still
    // are.
    if (isEnableAppsFlyer) appsFlyerInstaller.InstallBindings(container);
    if (isEnableFireBase) fireBaseInstaller.InstallBindings(container);
    if (isEnableFacebook) facebookInstaller.InstallBindings(container);
    container.BindInstance(std::make_shared<AnalyticsManager::Settings>(settings));
    container.Bind<AnalyticsEventListener, std::vector<Sender*>>().Eager();
    container.Bind<AnalyticsManager, AnalyticsManager::Settings, AnalyticsEventListener>();
}

}  // namespace Brenquil::Analytics
