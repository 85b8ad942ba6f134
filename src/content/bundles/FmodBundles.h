#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/Lifetime.h"

namespace Tessavo::BundlesSystem {
class BundlesManager;
}

/// Hands sound banks from their bundles to the mixer, which keeps them for the run.
class FmodBundles : public Engine::Tracked {
public:
    explicit FmodBundles(Tessavo::BundlesSystem::BundlesManager& bundlesManager) : bundlesManager(bundlesManager) {}

    /// Loads the master banks.
    void Initialize();
    bool IsInit() const { return isInit; }

    /// Starts loading a bank that is on the device but not yet in the mixer. May be asked every frame.
    bool IsBankReadyForUse(const std::string& bankName);
    bool HasBankLoaded(const std::string& bankName) const;
    bool IsBankBundleExist(const std::string& bankName) const;
    /// Tries once per name.
    void LoadBankFromBundles(const std::string& bankName);

private:
    void LoadBank(const std::string& bankName, const std::string& bundleName, std::function<void()> loaded = {});
    void Refuse(const std::string& bankName, const std::string& bundleName, const std::string& reason);

    Tessavo::BundlesSystem::BundlesManager& bundlesManager;
    std::set<std::string> banksToLoad;
    bool isInit = false;
};
