/*
 * Passes events to the attribution client, which is set up once and only with consent, and sends
 * nothing while consent is missing.
 */
#include "services/analytics/AppsFlyerModule.h"

#include "app/debug/AppDebugModes.h"

namespace Brenquil::Analytics::AppsFlyerPlugin {

using namespace Tessavo::ApplicationUtils;

AppsFlyerModule::AppsFlyerModule(Platform::IAttributionClient& client, Settings settings)
    : AnalitycsModule("AppsFlyerModule"), client(client), settings(std::move(settings)) {
    Create();
}

void AppsFlyerModule::Create() {
    // Without consent isInit stays false, so a later call can still set up the client.
    if (isInit || !HasConsent()) return;
    client.Init({settings.devKey, AppConstants::PACKAGE_ID, AppDebugModes::ANALYTICS_SENDERS()});
    isInit = true;
}

void AppsFlyerModule::SendEvent(const std::string& eventName, const Platform::EventParameters& parameters) {
    if (!HasConsent()) return;
    client.TrackRichEvent(eventName, parameters);
    LogSend(eventName);
}

}  // namespace Brenquil::Analytics::AppsFlyerPlugin
