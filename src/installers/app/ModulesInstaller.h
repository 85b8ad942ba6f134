#pragma once

#include <memory>
#include <optional>

#include "app/debug/DebugValues.h"
#include "app/lifecycle/AppSettings.h"
#include "app/values/ConnectionSettings.h"
#include "content/config/ServerConfigFilesAdapter.h"
#include "engine/di/Container.h"

namespace Tessavo::DI {

/// The shared services of the app-wide context: life cycle, timing, network state and the content pipeline.
struct ModulesInstaller {
    std::optional<AppSettings> appSettings;
    std::shared_ptr<ApplicationUtils::ServerConfigFilesAdapter> serverConfigFilesAdapter;
    ApplicationUtils::ConnectionSettings connectionSettings;
    ApplicationUtils::DebugValues debugValues;

    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Tessavo::DI
