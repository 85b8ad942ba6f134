#pragma once

#include <memory>

#include "app/startup/DataFolder.h"
#include "app/startup/Options.h"
#include "engine/Runtime.h"

namespace Velmora {

/// One run of the whole app: its settings, data folder, engine, app-wide services and scenes.
class App {
public:
    /// A failure is one line for the person who started it.
    static Engine::Result<std::unique_ptr<App>> Start(const Options& options, Engine::Runtime::Display display);
    ~App();

    Engine::Runtime& GetRuntime() { return *runtime; }

private:
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Velmora
