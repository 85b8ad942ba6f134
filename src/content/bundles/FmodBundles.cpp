/*
 * Takes sound banks out of bundles as bytes and gives them to the mixer. The two master banks are
 * loaded one after the other at the start, and other banks when they are first asked for. Both
 * kinds pass through LoadBank, and their failures through Refuse. The set banksToLoad holds names
 * under way or given up, which keeps a bank that is polled every frame from being requested again.
 */
#include "content/bundles/FmodBundles.h"

#include "app/values/Extension.h"
#include "content/bundles/BundlesManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace {

using Tessavo::ApplicationUtils::Extension::ToLower;

constexpr const char* MASTER_BANK_NAME = "Master Bank";
constexpr const char* MASTER_BANK_BUNDLE = "master_bank";
constexpr const char* MASTER_BANK_STRING_NAME = "Master Bank.strings";
constexpr const char* MASTER_BANK_STRING_BUNDLE = "master_bank_strings";

}  // namespace

// The strings bank is requested only after the mixer has accepted the master bank. If either
// fails, isInit stays false and IsBankReadyForUse answers false for every bank.
void FmodBundles::Initialize() {
    LoadBank(MASTER_BANK_NAME, MASTER_BANK_BUNDLE,
             [this] { LoadBank(MASTER_BANK_STRING_NAME, MASTER_BANK_STRING_BUNDLE, [this] { isInit = true; }); });
}

bool FmodBundles::IsBankReadyForUse(const std::string& bankName) {
    if (bankName.empty()) return false;
    if (HasBankLoaded(bankName)) return isInit;
    // The call that starts a load still answers false; a later one can answer true, once the mixer
    // has the bank.
    if (!banksToLoad.contains(bankName) && IsBankBundleExist(bankName)) LoadBankFromBundles(bankName);
    return false;
}

bool FmodBundles::HasBankLoaded(const std::string& bankName) const {
    return Engine::Audio::HasBankLoaded(bankName);
}

bool FmodBundles::IsBankBundleExist(const std::string& bankName) const {
    return bundlesManager.IsBundleExistAndValid(bankName);
}

void FmodBundles::LoadBankFromBundles(const std::string& bankName) {
    Engine::Audio::PrepareBank(bankName);
    if (!bankName.empty() && !HasBankLoaded(bankName) && banksToLoad.insert(bankName).second) {
        LoadBank(bankName, bankName, {}, Engine::Audio::Keeping::WhileRecent);
    }
}

void FmodBundles::LoadBank(const std::string& bankName, const std::string& bundleName, std::function<void()> loaded,
                           Engine::Audio::Keeping keeping) {
    const auto handOver = [=, this, loaded = std::move(loaded)](std::shared_ptr<Engine::TextAsset> asset) {
        // A bundle that does not open has been reported already.
        if (!asset && !bundlesManager.IsLoadedBundle(ToLower(bundleName))) return Refuse(bankName, bundleName, "");
        if (!asset) return Refuse(bankName, bundleName, "its bundle holds no such bank");
        // The close is only scheduled here, and `asset` holds the bytes until the mixer has read
        // them.
        bundlesManager.UnLoadResourcesFromBundle(bundleName);  // The mixer keeps a copy of its own.
        const auto accepted = Engine::Audio::LoadBank(asset->bytes, keeping);
        if (!accepted) return Refuse(bankName, bundleName, accepted.Error());
        banksToLoad.erase(bankName);  // Once the mixer lets go of it, the next wish for it loads it again.
        if (loaded) loaded();
    };
    bundlesManager.LoadObjectFromPath<Engine::TextAsset>(bankName, bundleName, {this, handOver});
}

void FmodBundles::Refuse(const std::string& bankName, const std::string& bundleName, const std::string& reason) {
    if (!reason.empty()) Engine::Log::Error("Sound bank {}: {}", bankName, reason);
    // A download is fetched anew, and the bank then loaded again; a shipped bank stays silent.
    bundlesManager.SetAsideDownload(bundleName);
    // While the bundle still counts as present, as a shipped one does, the name stays in the set
    // and bars another try.
    if (!IsBankBundleExist(bundleName)) banksToLoad.erase(bankName);
}
