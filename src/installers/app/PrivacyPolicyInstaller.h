/*
 * Binds the privacy policy module, together with the link collector when there is one.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "services/consent/LinkCollector.h"
#include "services/consent/PrivacyPolicyModule.h"

namespace Brenquil::Analytics::PrivacyPolicy::DI {

struct PrivacyPolicyInstaller {
    std::shared_ptr<LinkCollector> linkCollector;

    void InstallBindings(Engine::Container& container) const {
        if (linkCollector) {
            container.BindInstance(linkCollector);
        } else {
            // Logged without stopping, so the module is bound below even when there is no
            // collector.
            Engine::Log::Error("Can't find link to PrivacyPolicyLinkCollector asset");
        }
        container.Bind<PrivacyPolicyModule>();
    }
};

}  // namespace Brenquil::Analytics::PrivacyPolicy::DI
