/*
 * Starts the app and steps it by hand. Waiting is built on Frames, which moves the app's time on
 * by 1/60 s a frame however long that really takes. Background work runs in real time, so Until
 * also keeps a real deadline.
 */
#include "support/AppTest.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"

using namespace Engine;

void AppTest::Start(const std::string& settings) {
    // Ends the earlier run before another opens the same data folder.
    Quit();
    // Without this, a second Start would record each error twice.
    Log::Received.Remove(this);
    Log::Received.Add(this, [this](LogType type, const std::string& line) {
        if (type >= LogType::Error) errors.push_back(line);
    });
    const Velmora::Options options{
        .dataDir = data.Path(), .settingsFile = scratch.Write("settings.json", settings), .seed = 1, .isolated = true};
    auto started = Velmora::App::Start(options, Runtime::Display::None, fitDevice);
    // Throws because a gtest assertion would leave just this function, and the test would go on
    // without an app.
    if (!started) throw std::runtime_error(started.Error());
    app = std::move(*started);
    Scenes::Register("Test", [](SceneObject&, Container&) {});
    Scenes::Load("Test");
    Scenes::ApplyChanges();
}

void AppTest::LoadScene(Scenes::Builder builder) {
    Scenes::Register("Test", std::move(builder));
    Scenes::Load("Test");
    Scenes::ApplyChanges();
}

void AppTest::Frames(int count) {
    for (int i = 0; i < count; ++i) app->GetRuntime().Frame(1.0f / 60);
}

bool AppTest::Until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frames();
        std::this_thread::yield();
    }
    return true;
}

void AppTest::Settle() {
    constexpr int QUIET_FRAMES = 12;  // Longer than the downloader's pause before a pass.
    int quiet = 0;
    ASSERT_TRUE(Until([&] {
        const bool wasBusy = Worker::AnyBusy();
        // One busy frame starts the count again, so 13 quiet ones in a row are needed.
        quiet = wasBusy ? 0 : quiet + 1;
        return quiet > QUIET_FRAMES;
    }));
}
