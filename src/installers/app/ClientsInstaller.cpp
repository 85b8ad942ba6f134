/*
 * Binds the platform clients behind the interfaces that the analytics, advertising and cloud
 * services ask for. The four journal clients write under one folder and are given an EventPoster,
 * whose pending work is cancelled when consent is withdrawn. Both ad clients show through the same
 * IAdPresenter interface. Factories copy the addresses they need, so they do not refer back to the
 * installer.
 */
#include "installers/app/ClientsInstaller.h"

#include "app/files/AppFilesManager.h"
#include "platform/ads/AdPlaceholder.h"
#include "platform/ads/AdUnitClient.h"
#include "platform/ads/PlacementClient.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AttributionClient.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/analytics/EventPoster.h"
#include "platform/analytics/SocialClient.h"
#include "platform/cloud/StaticHostClient.h"
#include "platform/device/Device.h"
#include "services/consent/PrivacyPolicyModule.h"

using namespace Platform;
using Brenquil::Analytics::PrivacyPolicy::PrivacyPolicyModule;
using Engine::Container;
using Tessavo::ApplicationUtils::AppFilesManager;

namespace {

/// Unmanaged, since a client is started by its adapter and only with consent. The services that follow the journal's
/// folder and poster are asked of the container.
template <class Interface, class Client, class... Needs>
void BindJournalClient(Container& container, auto... arguments) {
    // The client's constructor must take the folder, the poster, the Needs in order, and then the
    // plain arguments. JournalSocialClient, for one, gets the folder, the poster, the Device and
    // the deep link.
    const auto make = [arguments...](Container& self) {
        return std::make_unique<Client>(AppFilesManager::RootPath() + "/analytics", self.Get<EventPoster>(),
                                        self.Get<Needs>()..., arguments...);
    };
    container.Bind<Interface>(make).Unmanaged();
}

std::unique_ptr<EventPoster> MakePoster(const std::string& url) {
    auto poster = std::make_unique<EventPoster>(url);
    // The reference is to the object on the heap, not to the local pointer, so it stays valid when
    // the pointer is returned and changes hands.
    PrivacyPolicyModule::AcceptPrivacyPolicyValueUpdated.Add(poster.get(), [&poster = *poster](bool isAccepted) {
        // Only a refusal acts here; acceptance sends nothing by itself.
        if (!isAccepted) poster.CancelPending();
    });
    return poster;
}

}  // namespace

void ClientsInstaller::InstallBindings(Container& container) const {
    container.Bind<ICloudClient>([url = storageUrl](Container& self) {
        // The cache path is worked out when the client is made, not while the bindings are being
        // set up.
        return std::make_unique<StaticHostClient>(self.Get<Device>(), url,
                                                  AppFilesManager::RootPath() + "/remoteConfigCache.json");
    });

    container.Bind<EventPoster>([url = analyticsUrl](Container&) { return MakePoster(url); });
    BindJournalClient<IAnalyticsClient, JournalAnalyticsClient>(container);
    BindJournalClient<IAttributionClient, JournalAttributionClient>(container);
    BindJournalClient<ISocialClient, JournalSocialClient, Device>(container, deepLink);
    BindJournalClient<ICrashReporter, JournalCrashReporter>(container);

    // Bound under the interface because both local ad clients name IAdPresenter, not this class,
    // among their needs.
    container.Bind<AdPlaceholder>().As<IAdPresenter>();
    container.Bind<LocalAdUnitClient, IAdPresenter, Device>().As<IAdUnitClient>().Unmanaged();
    container.Bind<LocalPlacementClient, IAdPresenter, Device>().As<IPlacementClient>().Unmanaged();
}
