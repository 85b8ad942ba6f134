/*
 * Ties the start of an analytics service to the privacy policy: Initialize subscribes to changes
 * of the consent, and Dispose ends that.
 */
#include "services/analytics/AnalitycsModule.h"

#include "app/debug/AppDebugModes.h"

namespace Brenquil::Analytics {
namespace {

using namespace Tessavo::ApplicationUtils;
using PrivacyPolicy::PrivacyPolicyModule;

constexpr DebugTopic LOG{AppDebugModes::ANALYTICS_SENDERS};

}  // namespace

void AnalitycsModule::Initialize() {
    LOG("Initialize : {}", name);
    PrivacyPolicyModule::AcceptPrivacyPolicyValueUpdated.Add(
        this, &AnalitycsModule::PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated);
}

void AnalitycsModule::Dispose() {
    PrivacyPolicyModule::AcceptPrivacyPolicyValueUpdated.Remove(this);
}

void AnalitycsModule::PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated(bool isAccepted) {
    // Can run on each acceptance, so Create must cope with a service that has already started. A
    // refusal stops nothing here.
    if (isAccepted) Create();
}

void AnalitycsModule::LogSend(const std::string& eventName) const {
    LOG("{}: : Send event: {}", name, eventName);
}

}  // namespace Brenquil::Analytics
