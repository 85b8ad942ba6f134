/*
 * Registers the commands that step time, switch drawing, take a picture and report costs. Each
 * reads its arguments in order, works through `Driver` and reports a failure by throwing
 * `CommandError`, which `Driver::Execute` turns into the answer.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/di/Scenes.h"
#include "engine/render/Graphics.h"
#include "platform/storage/Files.h"

using namespace Engine;

namespace {

constexpr int MAX_FRAMES = 10'000'000;
// At 60 frames a second this is 5,184,000 frames, well within the int that `Driver::Wait` rounds
// to.
constexpr float MAX_SECONDS = 86'400;

const Driver::Command frames("frames", [](Driver& driver, Arguments& arguments, Json&) {
    const auto count = int(arguments.Integer(0, MAX_FRAMES));
    // "frames 10" steps ten frames of the usual length, "frames 10 0.5" ten of half a second each.
    driver.Frames(count, arguments.Empty() ? Driver::FRAME : arguments.Number(0, 60));
});

const Driver::Command waitSeconds("wait", [](Driver& driver, Arguments& arguments, Json&) {
    driver.Wait(arguments.Number(0, MAX_SECONDS));
});

const Driver::Command untilScene("until scene", [](Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.Rest();
    driver.Until([&] { return Scenes::ActiveName() == name; }, "the scene " + name);
});

const Driver::Command draw("draw", [](Driver& driver, Arguments& arguments, Json&) {
    driver.SetFillsScreen(arguments.OnOrOff());
});

const Driver::Command shot("shot", [](Driver& driver, Arguments& arguments, Json&) {
    const bool fills = driver.FillsScreen();
    driver.SetFillsScreen(true);
    // With filling off there is no full picture to capture yet. This draws one without stepping
    // the app, so neither time nor the frame count moves.
    if (!fills) driver.GetRuntime().Draw();
    const std::string picture = Graphics::Capture().EncodePng();
    // Put back before the file is written, because a failed write throws and would leave the
    // setting changed.
    driver.SetFillsScreen(fills);
    if (const auto saved = Platform::Files::Replace(arguments.Rest(), picture); !saved)
        throw CommandError(saved.Error());
});

const Driver::Command stats("stats", [](Driver& driver, Arguments&, Json& answer) {
    const Driver::Stats taken = driver.TakeStats();
    // Merges into the answer, so "ok" stays. The voices and the memory are readings of this
    // moment, while the rest covers the time since the last "stats", which this one resets.
    answer.update({{"frames", taken.frames},
                   {"updateMs", taken.updateMs},
                   {"drawMs", taken.drawMs},
                   {"drawCalls", taken.drawCalls},
                   {"allocations", taken.allocations},
                   {"worstFrameMs", taken.worstFrameMs},
                   {"errors", taken.errors},
                   {"voices", Audio::VoiceCount()},
                   {"residentMb", Driver::ResidentMb()}});
});

}  // namespace
