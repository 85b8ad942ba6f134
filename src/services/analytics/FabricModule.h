#pragma once

#include "platform/analytics/CrashReporter.h"
#include "services/analytics/AnalitycsModule.h"

namespace Brenquil::Analytics::FabricPlugin {

/// The crash reporter. It is sent no events.
class FabricModule final : public AnalitycsModule {
public:
    explicit FabricModule(Platform::ICrashReporter& reporter) : AnalitycsModule("FabricModule"), reporter(reporter) {
        Create();
    }

    void Create() override {
        if (isInit || !HasConsent()) return;
        reporter.Initialize();
        isInit = true;
    }

private:
    /// The reporter gathers by itself, so it has to be told when to stop.
    void PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated(bool isAccepted) override {
        AnalitycsModule::PrivacyPolicyModuleOnAcceptPrivacyPolicyValueUpdated(isAccepted);
        reporter.SetCollectionEnabled(isAccepted);
    }

    Platform::ICrashReporter& reporter;
};

}  // namespace Brenquil::Analytics::FabricPlugin
