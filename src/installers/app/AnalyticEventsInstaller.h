#pragma once

#include "engine/di/Container.h"
#include "services/analytics/EventData.h"

/// Binds a registry of analytics events under an id.
struct AnalyticEventsInstaller {
    std::string value;  ///< The id.
    std::shared_ptr<EventData> eventContainer;

    void InstallBindings(Engine::Container& container) const { container.BindInstance(eventContainer).WithId(value); }
};
