#pragma once

#include "platform/analytics/Journal.h"
#include "services/analytics/Sender.h"
#include "services/consent/PrivacyPolicyModule.h"

namespace Brenquil::Analytics {

/// An adapter to one outside service. It starts once, when there is consent, and tests consent again at every send.
class AnalitycsModule : public Engine::Tracked {
public:
    void Initialize();
    void Dispose();

    bool IsInit() const { return isInit; }
    /// Starts the service, if it may and has not yet.
    virtual void Create() = 0;

protected:
    explicit AnalitycsModule(const char* name) : name(name) {}

    virtual void PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated(bool isAccepted);
    bool HasConsent() const { return consent.IsToAcceptPrivacyPolicy(); }
    void LogSend(const std::string& eventName) const;

    bool isInit = false;

private:
    const char* name;
    /// Its own, since a module may be bound while the consent group is not.
    PrivacyPolicy::PrivacyPolicyModule consent;
};

/// The sender of a module that has `SendEvent(name, parameters)`.
template <class Module>
class ModuleSender : public Tessavo::Analytics::Sender {
public:
    explicit ModuleSender(Module& module) : module(module) {}

protected:
    using AnalyticEvent = Tessavo::Analytics::AnalyticEvent;

    bool IsServiceStarted() const override { return module.IsInit(); }
    void Deliver(const AnalyticEvent& event) override {
        Platform::EventParameters parameters;
        for (const auto& parameter : event.GetParams()) parameters.push_back(Convert(*parameter));
        module.SendEvent(event.EventName(), parameters);
    }
    virtual Platform::EventParameter Convert(const Tessavo::Analytics::AnalyticEventParam& parameter) const {
        return {parameter.NameParameter, parameter.Boxed()};
    }

    Module& module;
};

}  // namespace Brenquil::Analytics
