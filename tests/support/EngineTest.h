#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/di/Scenes.h"
#include "platform/device/Device.h"

/// The real engine with an app context that holds only the test's own device, and an empty scene, at 540 x 960,
/// stepped by hand.
class EngineTest : public testing::Test, public Engine::Tracked {
protected:
    static constexpr float FRAME = 1.0f / 60;

    /// `Display::Offscreen` draws for real; `withAssets` opens the baked resources.
    explicit EngineTest(Engine::Runtime::Display display = Engine::Runtime::Display::None, bool withAssets = false);

    Engine::SceneObject& Root() { return Engine::Scenes::ActiveRoot(); }
    /// Replaces the scene with one that this builds, and runs the frame that loads it.
    void LoadScene(Engine::Scenes::Builder builder);

    void Frames(int count = 1, float seconds = FRAME);
    void Wait(float seconds);
    /// Runs frames until it holds, giving background work real time. False after 30 s.
    [[nodiscard]] bool Until(const std::function<bool()>& condition);

    std::vector<std::string> errors;  ///< The lines logged as errors so far.
    Platform::Device device;          ///< Not connected; a test may replace its parts.
    std::unique_ptr<Engine::Runtime> runtime;
};
