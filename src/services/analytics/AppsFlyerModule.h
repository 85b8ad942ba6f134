/*
 * Ties the attribution service to the event senders: the module holds the client and its settings,
 * and the sender asks the module which events to pass on and turns their parameters into text.
 */
#pragma once

#include "platform/analytics/AttributionClient.h"
#include "services/analytics/AnalitycsModule.h"

namespace Brenquil::Analytics::AppsFlyerPlugin {

/// The attribution service.
class AppsFlyerModule final : public AnalitycsModule {
public:
    struct Settings {
        std::string devKey;
        /// The only events that it is sent.
        Tessavo::Analytics::AnalyticEvents analyticEvents;
    };

    AppsFlyerModule(Platform::IAttributionClient& client, Settings settings);

    const Settings& ModuleSettings() const { return settings; }

    void Create() override;
    void SendEvent(const std::string& eventName, const Platform::EventParameters& parameters);

private:
    // Held by reference, so the client must outlive the module.
    Platform::IAttributionClient& client;
    Settings settings;
};

class AppsFlyerSender final : public ModuleSender<AppsFlyerModule> {
public:
    using ModuleSender::ModuleSender;

private:
    // An event outside the list is refused for this service alone.
    bool Accepts(const AnalyticEvent& event) const override {
        return IsListed(event, module.ModuleSettings().analyticEvents);
    }
    // Int, float and text values alike go out as text.
    Platform::EventParameter Convert(const Tessavo::Analytics::AnalyticEventParam& parameter) const override {
        return {parameter.NameParameter, parameter.ToString()};
    }
};

}  // namespace Brenquil::Analytics::AppsFlyerPlugin
