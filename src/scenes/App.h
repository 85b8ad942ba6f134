#pragma once

#include <functional>
#include <memory>

#include "app/startup/DataFolder.h"
#include "app/startup/Options.h"
#include "engine/Runtime.h"
#include "platform/device/Device.h"

namespace Velmora {

/// One run of the whole app: its settings, data folder, device, engine, app-wide services and scenes.
class App {
public:
    /// Is given the connected device before the app's services are made, so that a test or the driver can replace
    /// its parts.
    using DeviceFitting = std::function<void(Platform::Device&)>;

    /// A failure is one line for the person who started it.
    static Engine::Result<std::unique_ptr<App>> Start(const Options& options, Engine::Runtime::Display display,
                                                      const DeviceFitting& fit = {});
    ~App();

    Engine::Runtime& GetRuntime() { return *runtime; }
    /// Bound in the app's context as well.
    Platform::Device& GetDevice() { return device; }

private:
    Platform::Device device;
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Velmora
