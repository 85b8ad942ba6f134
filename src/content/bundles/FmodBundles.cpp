#include "content/bundles/FmodBundles.h"

#include "content/bundles/BundlesManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* MASTER_BANK_NAME = "Master Bank";
constexpr const char* MASTER_BANK_BUNDLE = "master_bank";
constexpr const char* MASTER_BANK_STRING_NAME = "Master Bank.strings";
constexpr const char* MASTER_BANK_STRING_BUNDLE = "master_bank_strings";

}  // namespace

void FmodBundles::Initialize() {
    LoadBank(MASTER_BANK_NAME, MASTER_BANK_BUNDLE,
             [this] { LoadBank(MASTER_BANK_STRING_NAME, MASTER_BANK_STRING_BUNDLE, [this] { isInit = true; }); });
}

bool FmodBundles::IsBankReadyForUse(const std::string& bankName) {
    if (bankName.empty()) return false;
    if (HasBankLoaded(bankName)) return isInit;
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
    if (!bankName.empty() && banksToLoad.insert(bankName).second) LoadBank(bankName, bankName);
}

void FmodBundles::LoadBank(const std::string& bankName, const std::string& bundleName, std::function<void()> loaded) {
    const auto handOver = [=, this, loaded = std::move(loaded)](std::shared_ptr<Engine::TextAsset> asset) {
        if (!asset) return;
        bundlesManager.UnLoadResourcesFromBundle(bundleName);  // The mixer keeps a copy of its own.
        const auto accepted = Engine::Audio::LoadBank(asset->bytes);
        if (!accepted) return Engine::Log::Error("Sound bank {}: {}", bankName, accepted.Error());
        if (loaded) loaded();
    };
    bundlesManager.LoadObjectFromPath<Engine::TextAsset>(bankName, bundleName, {this, handOver});
}
