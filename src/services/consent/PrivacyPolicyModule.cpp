#include "services/consent/PrivacyPolicyModule.h"

#include "app/debug/AppDebugModes.h"
#include "app/preferences/AppPlayerPrefs.h"

namespace Brenquil::Analytics::PrivacyPolicy {
namespace {

using namespace Tessavo::ApplicationUtils;

constexpr const char* CONSENT_KEY = "#TestedValue";

}  // namespace

void PrivacyPolicyModule::Initialize() {
    DebugTopic{AppDebugModes::ANALYTICS_SENDERS}("Initialize : PrivacyPolicyModule");
}

bool PrivacyPolicyModule::IsToAcceptPrivacyPolicy() const {
    return AppPlayerPrefs::GetInt(CONSENT_KEY, 1) == 1;
}

void PrivacyPolicyModule::SetIsToAcceptPrivacyPolicy(bool isAccepted) {
    AppPlayerPrefs::SetInt(CONSENT_KEY, isAccepted ? 1 : 0);
    OnAcceptPrivacyPolicyValueUpdated(isAccepted);
}

}  // namespace Brenquil::Analytics::PrivacyPolicy
