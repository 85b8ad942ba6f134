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
    if (isRefusedForThisRun || AppPlayerPrefs::Store()->IsUnreadable()) return false;
    return AppPlayerPrefs::GetInt(CONSENT_KEY, 1) == 1;
}

Engine::Result<> PrivacyPolicyModule::SetIsToAcceptPrivacyPolicy(bool isAccepted) {
    // Not through the facade's setter, which would log a failure while the crash reporter still has consent.
    AppPlayerPrefs::Store()->Set(CONSENT_KEY, isAccepted ? 1 : 0);
    Engine::Result<> saved = AppPlayerPrefs::Store()->IsUnreadable()
                                 ? Engine::Failure{"The preferences could not be read at start"}
                                 : AppPlayerPrefs::Save();
    isRefusedForThisRun |= !saved;
    OnAcceptPrivacyPolicyValueUpdated(IsToAcceptPrivacyPolicy());
    return saved;
}

}  // namespace Brenquil::Analytics::PrivacyPolicy
