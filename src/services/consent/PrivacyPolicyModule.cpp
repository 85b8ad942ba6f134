#include "services/consent/PrivacyPolicyModule.h"

#include "app/debug/AppDebugModes.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "engine/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Brenquil::Analytics::PrivacyPolicy {
namespace {

using namespace Tessavo::ApplicationUtils;

constexpr const char* CONSENT_KEY = "#TestedValue";

/// Set by a choice that did not reach the disk, since the next start would read the earlier one.
bool isRefusedForThisRun = false;

/// A hand or another program may have written the answer as another type.
bool IsConsent(const Platform::KeyValueStore::Value& answer) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return held == "1";
            } else {
                return held == 1;
            }
        },
        answer);
}

/// Damage that leaves the preferences' form whole, a changed letter of the answer's name or a changed digit of it,
/// shows only against their second copy: a refusal that the copy held where the file holds none or another answer.
bool IsRefusalTakenByDamage(const Platform::KeyValueStore& store) {
    const auto held = store.SecondCopyValue(CONSENT_KEY);
    const auto answer = store.ValueOf(CONSENT_KEY);
    return held && !IsConsent(*held) && (!answer || IsConsent(*answer));
}

}  // namespace

void PrivacyPolicyModule::Initialize() {
    DebugTopic{AppDebugModes::ANALYTICS_SENDERS}("Initialize : PrivacyPolicyModule");
    // The second copy is written anew at this start, so the refusal is written back for the later ones.
    if (IsRefusalTakenByDamage(*AppPlayerPrefs::Store())) {
        if (const auto saved = SetIsToAcceptPrivacyPolicy(false); !saved) Engine::Log::Error("{}", saved.Error());
    }
}

bool PrivacyPolicyModule::IsToAcceptPrivacyPolicy() const {
    const Platform::KeyValueStore& store = *AppPlayerPrefs::Store();
    if (isRefusedForThisRun || store.IsUnreadable() || IsRefusalTakenByDamage(store)) return false;
    if (const auto answer = store.ValueOf(CONSENT_KEY)) return IsConsent(*answer);
    // No answer is a new user's consent, but not where damage may have taken the answer.
    return !store.MayHaveLostValues();
}

Engine::Result<> PrivacyPolicyModule::KeepRefusal() {
    if (AppPlayerPrefs::Store()->Has(CONSENT_KEY)) return {};
    return SetIsToAcceptPrivacyPolicy(false);
}

Engine::Result<> PrivacyPolicyModule::SetIsToAcceptPrivacyPolicy(bool isAccepted) {
    // Not through the facade's setter, which would log a failure while the crash reporter still has consent.
    AppPlayerPrefs::Store()->Set(CONSENT_KEY, isAccepted ? 1 : 0);
    Engine::Result<> saved =
        AppPlayerPrefs::Store()->IsUnreadable()
            ? Engine::Failure{"The preferences could not be read at start", Platform::Files::LEFT_UNREAD}
            : AppPlayerPrefs::Save();
    isRefusedForThisRun |= !saved;
    OnAcceptPrivacyPolicyValueUpdated(IsToAcceptPrivacyPolicy());
    return saved;
}

}  // namespace Brenquil::Analytics::PrivacyPolicy
