#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "engine/di/Container.h"
#include "engine/di/Scenes.h"
#include "fixtures/TempFolder.h"
#include "scenes/App.h"

/// The app's own services and content with no display, on an empty scene and a data folder of the test's own.
class AppTest : public testing::Test, public Engine::Tracked {
protected:
    /// Starts the app, in place of an earlier run. `settings` is an overlay.
    void Start(const std::string& settings = "{}");
    void Quit() { app.reset(); }
    /// The running app's own.
    Platform::Device& Device() { return app->GetDevice(); }
    void LoadScene(Engine::Scenes::Builder builder);

    template <class T>
    static T& Get(std::string_view id = {}) {
        return Engine::Scenes::ActiveRoot().Context().Get<T>(id);
    }

    void Frames(int count = 1);
    void Wait(float seconds) { Frames(int(seconds * 60)); }
    /// Runs frames until it holds, giving background work real time. False after 30 s.
    [[nodiscard]] bool Until(const std::function<bool()>& condition);
    /// Runs frames until all background work, and all that it leads to, is done.
    void Settle();

    TempFolder data;
    std::vector<std::string> errors;
    /// Is given the app's device at each start, before the app's services are made.
    Velmora::App::DeviceFitting fitDevice;

private:
    TempFolder scratch;
    std::unique_ptr<Velmora::App> app;
};
