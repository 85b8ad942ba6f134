/*
 * Loads a trigger's settings only to have them decoded early: the result is dropped, and the
 * bundle is left open for the real request.
 */
#pragma once

#include "app/values/Extension.h"
#include "content/bundles/BundlesManager.h"
#include "content/settings/TriggerSettings.h"

namespace Velmora::Scripts::Managers {

/// Decodes a trigger's bundle ahead of its use.
class TriggerLoadPreCaching : public Engine::Tracked {
public:
    explicit TriggerLoadPreCaching(Tessavo::BundlesSystem::BundlesManager& bundlesManager)
        : bundlesManager(bundlesManager) {}

    bool IsDone() const { return isDone; }

    void StartCaching(const std::string& id) {
        // Reset before the request, since a refused name is answered before LoadObjectFromPath
        // returns. A failed load also ends as done.
        isDone = false;
        const std::string name = Tessavo::ApplicationUtils::Extension::ToLower(id);
        bundlesManager.LoadObjectFromPath<TriggerSettings>(name, name, {this, [this](auto) { isDone = true; }});
    }

private:
    Tessavo::BundlesSystem::BundlesManager& bundlesManager;
    bool isDone = false;
};

}  // namespace Velmora::Scripts::Managers
