#include "services/consent/PrivacyPolicyModule.h"

#include "app/debug/AppDebugModes.h"
#include "app/preferences/AppPlayerPrefs.h"
#include "platform/storage/KeyValueStore.h"

namespace Brenquil::Analytics::PrivacyPolicy {
namespace {

using namespace Tessavo::ApplicationUtils;

constexpr const char* CONSENT_KEY = "#TestedValue";

/// Set by a choice that did not reach the disk, since the next start would read the earlier one.
bool isRefusedForThisRun = false;

}  // namespace

void PrivacyPolicyModule::Initialize() {
    DebugTopic{AppDebugModes::ANALYTICS_SENDERS}("Initialize : PrivacyPolicyModule");
}

bool PrivacyPolicyModule::IsToAcceptPrivacyPolicy() const {
    const Platform::KeyValueStore& store = *AppPlayerPrefs::Store();
    if (isRefusedForThisRun || store.IsUnreadable()) return false;
    // A hand or another program may have written the answer as another type.
    if (const auto answer = store.Get<int>(CONSENT_KEY)) return *answer == 1;
    if (const auto answer = store.Get<float>(CONSENT_KEY)) return *answer == 1;
    if (const auto answer = store.Get<std::string>(CONSENT_KEY)) return *answer == "1";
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
