#pragma once

#include "engine/di/Container.h"
#include "services/analytics/AnalyticEventParam.h"

/// The app's own app-wide services. Installing it counts the launch.
struct ProjectInstaller {
    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> countSession;

    void InstallBindings(Engine::Container& container) const;
};
