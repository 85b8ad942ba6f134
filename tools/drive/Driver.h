#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "drive/Arguments.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "scenes/App.h"

/// The whole app with no display, stepped by commands. One per process.
class Driver : public Engine::Tracked {
public:
    static constexpr float FRAME = 1.0f / 60;

    /// Defined at file scope, it adds a command of one or two words. `run` may add members to the answer.
    struct Command {
        using Run = void (*)(Driver& driver, Arguments& arguments, Engine::Json& answer);
        Command(const std::string& name, Run run);
    };

    /// Since the last `TakeStats`; times and counts are means per frame.
    struct Stats {
        int frames = 0;
        double updateMs = 0;
        double drawMs = 0;
        double drawCalls = 0;
        double allocations = 0;
        double worstFrameMs = 0;
        int errors = 0;
    };

    /// Raised once the app has started, before its first frame.
    static inline Engine::Event<Driver&> Started;

    /// With no data folder among the options it makes a temporary one.
    static Engine::Result<std::unique_ptr<Driver>> Start(Velmora::Options options);
    ~Driver() override;

    /// Gives `{"ok": true, ...}` or `{"ok": false, "error": ...}`.
    Engine::Json Execute(std::string_view line);

    void Frames(int count = 1, float seconds = FRAME);
    void Wait(float seconds);
    /// Runs frames until it holds, giving background work real time. After 30 s, a `CommandError` names `what`.
    void Until(const std::function<bool()>& condition, const std::string& what);

    Stats TakeStats();
    static double ResidentMb();

    Engine::Runtime& GetRuntime() { return app->GetRuntime(); }
    /// The running app's device, whose parts a command may replace.
    Platform::Device& GetDevice() { return app->GetDevice(); }
    bool FillsScreen() const { return fillsScreen; }
    void SetFillsScreen(bool fills);

    /// Lets decoding finish before each frame, so that a seed replays a run. Off, frames race it as in the real app.
    bool waitsForWorkers = true;
    /// Where each of the commands' fingers is.
    std::map<int64_t, Engine::Vec2> fingers;

private:
    void WaitForWorkers();

    std::string temporaryFolder;
    std::unique_ptr<Velmora::App> app;
    Stats sums;
    bool fillsScreen = true;
    bool workersAreStuck = false;
};
