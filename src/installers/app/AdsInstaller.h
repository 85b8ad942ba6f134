/*
 * Binds the advertising manager and the networks it chooses from. Each network's installer binds
 * its module under IAdvertisingProvider, and the manager takes a vector of that interface, so a
 * network is added by adding an installer to the list, without changing the manager.
 */
#pragma once

#include "installers/AnyInstaller.h"
#include "services/ads/AdvertisingManager.h"
#include "services/ads/networks/AdMobModule.h"
#include "services/ads/networks/VidnetAdsModule.h"

namespace Tessavo::Ads::DI {

// Module must define Settings and be constructible from a Client and those settings, in that
// order. The client is asked for only when the module is made.
template <class Module, class Client>
struct AdNetworkInstaller {
    typename Module::Settings settings;

    void InstallBindings(Engine::Container& container) const {
        const auto make = [settings = settings](Engine::Container& self) {
            return std::make_unique<Module>(self.Get<Client>(), settings);
        };
        // The word `template` is required, since the type of the binding depends on Module.
        container.Bind<Module>(make).template As<IAdvertisingProvider>().Eager();
    }
};

struct AdsInstaller {
    AdvertisingManager::Settings settings;
    std::vector<AnyInstaller> providerInstallers;

    void InstallBindings(Engine::Container& container) const {
        // An empty AnyInstaller in the list binds nothing.
        for (const AnyInstaller& install : providerInstallers) install(container);
        container.BindInstance(std::make_shared<AdvertisingManager::Settings>(settings));
        container.Bind<AdvertisingManager, AdvertisingManager::Settings, std::vector<IAdvertisingProvider*>,
                       RemoteConfig::RemoteConfigKeeper*>();
    }
};

}  // namespace Tessavo::Ads::DI

namespace Brenquil::Ads::AdMobPlugin::DI {
using AdMobInstaller = Tessavo::Ads::DI::AdNetworkInstaller<AdMobModule, Platform::IAdUnitClient>;
}

namespace Brenquil::Ads::VidnetAdsPlugin::DI {
using VidnetAdsInstaller = Tessavo::Ads::DI::AdNetworkInstaller<VidnetAdsModule, Platform::IPlacementClient>;
}
