/*
 * Turns on the analytics client once the back end is up and consent is given, then passes it
 * events. CheckAndFixDependencies records the first condition and calls Create, which checks both.
 */
#include "services/analytics/FireBaseModule.h"

#include "app/debug/AppDebugModes.h"

namespace Brenquil::Analytics::FireBasePlugin {

void FireBaseModule::CheckAndFixDependencies(bool status) {
    isFirebaseAppInitialized = status;
    Create();
}

void FireBaseModule::Create() {
    if (!isFirebaseAppInitialized || isInit) return;
    // Set before the consent check, so that a refusal also switches the client's own collection
    // off.
    client.SetCollectionEnabled(HasConsent());
    if (!HasConsent()) return;
    client.LogEvent(Platform::IAnalyticsClient::LOGIN_EVENT);
    isInit = true;
}

void FireBaseModule::SendEvent(const std::string& eventName, const Platform::EventParameters& parameters) {
    if (!HasConsent()) return;
    client.LogEvent(eventName, parameters);
    LogSend(eventName);
}

void FireBaseModule::PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated(bool isAccepted) {
    AnalitycsModule::PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated(isAccepted);
    // Before the back end is up the client is left alone; Create passes on the consent then in
    // force.
    if (isFirebaseAppInitialized) client.SetCollectionEnabled(isAccepted);
}

void FireBaseSender::Deliver(const AnalyticEvent& event) {
    using namespace Tessavo::ApplicationUtils;
    constexpr DebugTopic LOG{AppDebugModes::ANALYTICS_SENDERS, "Debug parameters Firebase: "};
    if (LOG.isOn()) LOG("{}", event.Describe());
    ModuleSender::Deliver(event);
}

}  // namespace Brenquil::Analytics::FireBasePlugin
