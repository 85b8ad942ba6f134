/*
 * Checks two costs of the running app: the memory it holds on to after showing the toys, and the
 * processor time it takes when paused at four frames a second.
 */
#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "content/catalogue/DataCommutator.h"
#include "engine/di/Scenes.h"
#include "engine/render/Graphics.h"

namespace {

const Bench::Case memory("memory", [] {
    const auto driver = Bench::StartApp();
    Engine::Graphics::Clear(Engine::BLACK);
    Engine::Graphics::Finish();
    // Read after a first clear, so that what drawing itself needs is part of the baseline.
    const double empty = Driver::ResidentMb();

    Bench::Do(*driver, "play pink_slime");
    const auto toys = Engine::Scenes::ActiveRoot().Context().Get<DataCommutator>().TriggerSettingsDTOs();
    for (int i = 0; i < Bench::Repeats(int(toys.size())); ++i) {
        Bench::Do(*driver, "play " + toys[i].Id);
        driver->Frames(5, 0.1f);
    }
    // A hundred steps of 0.1 s make the ten seconds named in the target.
    driver->Frames(100, 0.1f);
    Bench::AtMost("Memory over an empty window, 10 s after showing every toy", Driver::ResidentMb() - empty, 150, "MB");
});

const Bench::Case hidden("hidden", [] {
    constexpr double FRAMES_A_SECOND = 4;
    const auto driver = Bench::StartApp();
    for (const char* command : {"play pink_slime", "pause on"}) Bench::Do(*driver, command);
    const double frameMs = Bench::MedianMs([&] { driver->Frames(1, 1 / FRAMES_A_SECOND); });
    // Four frames of 2.5 ms are 10 ms of work in each second, and a tenth of that is the
    // percentage: 1.
    Bench::AtMost("Work while hidden", frameMs * FRAMES_A_SECOND / 10, 1, "% of a core");
});

}  // namespace
