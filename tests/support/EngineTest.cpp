/*
 * Creates a runtime with a fixed seed and advances it only when a test asks for frames. The
 * constructor opens the app context first and then loads an empty scene through LoadScene, which
 * runs one frame.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/assets/Resources.h"

using namespace Engine;

EngineTest::EngineTest(Runtime::Display display, bool withAssets) {
    auto created =
        Runtime::Create({.display = display, .seed = 1, .assetsFolder = withAssets ? Resources::DefaultFolder() : ""});
    if (!created) throw std::runtime_error(created.Error());
    runtime = std::move(*created);
    // Subscribed before the app and scene open, so errors logged by either are collected too.
    Log::Received.Add(this, [this](LogType type, const std::string& line) {
        if (type >= LogType::Error) errors.push_back(line);
    });
    Scenes::OpenApp([this](SceneObject&, Container& container) { container.BindInstance(device); });
    LoadScene([](SceneObject&, Container&) {});
}

void EngineTest::LoadScene(Scenes::Builder builder) {
    Scenes::Register("Test", std::move(builder));
    Scenes::Load("Test");
    Frames();
}

void EngineTest::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) runtime->Frame(seconds);
}

void EngineTest::Wait(float seconds) {
    // Rounds to whole frames: 0.5 s runs 30, and less than half a frame runs none.
    Frames(int(std::lround(seconds / FRAME)));
}

bool EngineTest::Until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A condition that already holds runs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frames();
        std::this_thread::yield();
    }
    return true;
}
