#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Lifetime.h"

namespace Tessavo::BundlesSystem {
class BundlesManager;
}

/// Hands sound banks from their bundles to the mixer. It keeps the master banks for the run, and a toy's bank while it
/// is among those used last; a toy's bank that it has let go of is loaded again when it is next wanted.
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
    /// Tries once per name while the bank is not in the mixer; a bank that fails to load is not tried again.
    void LoadBankFromBundles(const std::string& bankName);

private:
    void LoadBank(const std::string& bankName, const std::string& bundleName, std::function<void()> loaded = {},
                  Engine::Audio::Keeping keeping = Engine::Audio::Keeping::ForTheRun);
    void Refuse(const std::string& bankName, const std::string& bundleName, const std::string& reason);

    Tessavo::BundlesSystem::BundlesManager& bundlesManager;
    std::set<std::string> banksToLoad;
    bool isInit = false;
};
