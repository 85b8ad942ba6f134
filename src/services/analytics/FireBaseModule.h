/*
 * Ties the analytics client to the back end's start and the user's consent, and gives it a sender
 * that leaves out the events excluded in the settings. The sender reads those settings from the
 * module, and its Deliver can add a debug line before the ordinary delivery.
 */
#pragma once

#include "platform/analytics/AnalyticsClient.h"
#include "services/analytics/AnalitycsModule.h"
#include "services/cloud/FirebaseAppInitializing.h"

namespace Brenquil::Analytics::FireBasePlugin {

/// The analytics service. It starts only once the cloud back end has.
class FireBaseModule final : public AnalitycsModule, public FirebasePlugin::IFirebaseService {
public:
    struct Settings {
        Tessavo::Analytics::AnalyticEvents excludeAnalyticEvents;
    };

    FireBaseModule(Platform::IAnalyticsClient& client, Settings settings)
        : AnalitycsModule("FireBaseModule"), client(client), settings(std::move(settings)) {}

    const Settings& ModuleSettings() const { return settings; }

    void CheckAndFixDependencies(bool status) override;
    void Create() override;
    void SendEvent(const std::string& eventName, const Platform::EventParameters& parameters = {});
    // Wraps a single parameter in a list for the overload above. A double is narrowed to float and
    // may lose precision; an int or a string keeps its type.
    template <class Value>
    void SendEvent(const std::string& eventName, std::string parameterName, Value value) {
        using Held = std::conditional_t<std::is_floating_point_v<Value>, float, Value>;
        SendEvent(eventName, {{std::move(parameterName), Held(std::move(value))}});
    }

private:
    void PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated(bool isAccepted) override;

    // Held by reference, so the client must outlive the module.
    Platform::IAnalyticsClient& client;
    Settings settings;
    // The status that the back end last reported; Create does nothing while it is false.
    bool isFirebaseAppInitialized = false;
};

class FireBaseSender final : public ModuleSender<FireBaseModule> {
public:
    using ModuleSender::ModuleSender;

private:
    bool Accepts(const AnalyticEvent& event) const override {
        return !IsListed(event, module.ModuleSettings().excludeAnalyticEvents);
    }
    void Deliver(const AnalyticEvent& event) override;
};

}  // namespace Brenquil::Analytics::FireBasePlugin
