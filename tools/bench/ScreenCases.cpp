/*
 * Measures the screens as a returning user meets them: how soon home takes taps, what it costs to
 * draw while scrolling, how fast toys switch, and how memory grows over long use. Each case makes
 * a data folder with the onboarding marked as done and starts the app on it. Where background work
 * has to keep its natural timing, frames run at the app's own pace; the memory case waits for that
 * work instead.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/preferences/GamePrefs.h"
#include "app/state/GameConstants.h"
#include "bench/Bench.h"
#include "content/catalogue/TriggerNames.h"
#include "drive/Hand.h"
#include "engine/di/Scenes.h"
#include "engine/ui/ScrollRect.h"
#include "fixtures/TempFolder.h"
#include "screens/strip/TriggerScrollController.h"
#include "services/analytics/AnalyticsTable.h"

using namespace Engine;
using Clock = std::chrono::steady_clock;
using Velmora::Settings::TriggerNames;

namespace {

constexpr const char* FIRST_HOME_TOY = TriggerNames::RAINBOW;

/// The data folder of someone who has been here before. It is in memory where that can be had, which leaves out the
/// waits for the disk.
std::unique_ptr<TempFolder> ReturningUser() {
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    // The caller owns the folder and must keep it for as long as an app uses it, so the cases
    // declare it before the driver.
    auto folder = std::make_unique<TempFolder>();
    folder->Write("prefs.json", nlohmann::json{{GamePrefs::Is_SCREENS_ONBOARDING_COMPLETED, 1},
                                               {GamePrefs::IS_FINGER_ONBOARDING_COMPLETED, 1}}
                                    .dump());
    return folder;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A frame at the real app's pace, which is what gives background work its time.
void PacedFrame(Driver& driver) {
    const auto start = Clock::now();
    driver.Frames();
    // The sleep is counted from the frame's start, so it fills up what the work left over. A frame
    // that overran is not followed by a sleep.
    std::this_thread::sleep_until(start + std::chrono::duration<float>(Driver::FRAME));
}

double MsUntilHomeTakesTaps(const std::string& dataFolder) {
    const auto driver = Bench::StartApp({.dataDir = dataFolder});
    while (std::ranges::none_of(Sight::Named(FIRST_HOME_TOY), Sight::IsTappable)) PacedFrame(*driver);
    // Counted from the moment the runtime was ready, so the work before that is left out.
    return MsSince(driver->GetRuntime().ReadyAt());
}

/// A process starts the app only once.
double InNewProcess(const std::function<double()>& measure) {
    // The child measures and sends its figure back through this pipe, since it shares no memory
    // with the parent after the fork.
    int ends[2];
    if (pipe(ends) != 0) throw CommandError("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        const double figure = measure();
        // Leaves without running the exit handlers or flushing the output buffers that the child
        // inherited from its parent.
        _exit(write(ends[1], &figure, sizeof figure) != sizeof figure);
    }
    // While the parent held a write end, read would wait forever for a child that died without an
    // answer. With it closed, read returns 0 and the run counts as unanswered.
    close(ends[1]);
    double figure = 0;
    // A double is far below the size up to which pipe writes are atomic, so one read gets all of
    // it.
    const bool answered = read(ends[0], &figure, sizeof figure) == sizeof figure;
    close(ends[0]);
    // Comes before the throw, so that the child is reaped in either case.
    waitpid(child, nullptr, 0);
    if (!answered) throw CommandError("a run gave no figure");
    return figure;
}

std::vector<std::string> EveryToy() {
    std::vector<std::string> ids;
    for (const auto& field : TriggerNames::FIELDS) ids.emplace_back(field.value);
    if (Bench::brief) ids.resize(3);
    return ids;
}

const Bench::Case start("screens-start", [] {
    const auto user = ReturningUser();
    std::vector<double> times(Bench::Repeats(7));
    // The runs share one data folder, but the app starts only in the children, so each fork comes
    // from a process that has never run it.
    for (double& time : times) time = InNewProcess([&] { return MsUntilHomeTakesTaps(user->Path()); });
    Bench::AtMost("Home takes taps after the GL context is ready", Bench::Median(times), 500, "ms");
});

const Bench::Case homeScroll("screens-home", [] {
    const auto user = ReturningUser();
    const auto driver = Bench::StartApp({.dataDir = user->Path()});
    Bench::Do(*driver, std::string("until shown ") + FIRST_HOME_TOY);
    driver->Wait(1);

    ScrollRect& list = *Scenes::ActiveRoot().Find("HomeList")->Get<ScrollRect>();
    std::vector<double> ratios(Bench::Repeats(5));
    double drawCalls = 0;
    for (double& ratio : ratios) {
        std::vector<double> times(Bench::Repeats(120));
        // The result is dropped: this call only sets the starting point for the one after the
        // loop.
        driver->TakeStats();
        for (size_t frame = 0; frame < times.size(); ++frame) {
            // Moves from 0 in even steps up to 119/120. In a brief run the two frames are at 0 and
            // 0.5.
            list.SetNormalizedPosition(VERTICAL, float(frame) / float(times.size()));
            driver->Frames();
            times[frame] = driver->GetRuntime().LastFrameCost().draw;
        }
        // Overwritten in each round, so the target sees the count of the last one.
        drawCalls = driver->TakeStats().drawCalls;
        // The quad is timed anew in each round, so a change in the machine's speed affects both
        // sides. A median of 3 ms against a quad of 0.5 ms gives 6, which still meets the target.
        ratio = Bench::Median(times) / Bench::FullScreenQuadMs();
    }
    Bench::AtMost("Drawing home while it scrolls", Bench::Median(ratios), 6, "full-screen quads");
    Bench::AtMost("Home while it scrolls", drawCalls, 30, "draw calls");
});

const Bench::Case strip("screens-strip", [] {
    constexpr int SETTLING_FRAMES = 20;
    const auto user = ReturningUser();
    const auto driver = Bench::StartApp({.dataDir = user->Path()});
    Bench::Do(*driver, std::string("play ") + TriggerNames::PINK_SLIME);
    const auto& toys = *Scenes::ActiveRoot().GetInChildren<TriggerScrollController>();
    const auto shown = AnalyticsTable::StringParam(Params::LastActivatedTriggerId);

    std::vector<double> delays;
    std::vector<double> worstFrames;
    // Starts past the first entry and stops after 40 measured toys, or 2 in a brief run. Skipped
    // toys do not count towards that.
    for (int index = 1; index < toys.ScrollLength() && std::ssize(delays) < Bench::Repeats(40); ++index) {
        const TriggerUISettingsBase& toy = *toys.ScrollSettingsByScrollIndex(index);
        // Toys that are not embedded are left out, so that no download gets into the times.
        if (toy.storageType != StorageType::BundleEmbeded || toy.id == TriggerNames::WHISPER) continue;
        Hand hand(*driver);
        // Finding the toy and bringing it within reach happens before the clock starts and the
        // statistics are reset, so neither figure includes it.
        const Vec2 point = hand.Reach(toy.id);
        driver->TakeStats();
        const auto tapped = Clock::now();
        hand.Tap(point);
        while (shown->Value != toy.id) PacedFrame(*driver);
        // The wait is checked between paced frames, so the delay comes in steps of about one
        // frame.
        delays.push_back(MsSince(tapped));
        // Work that trails the switch still counts towards the worst frame.
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) PacedFrame(*driver);
        worstFrames.push_back(driver->TakeStats().worstFrameMs);
    }
    Bench::AtMost("A toy shows after its tap on the strip", Bench::Median(delays), 100, "ms");
    Bench::AtMost("The worst frame of a typical switch of toys", Bench::Median(worstFrames), 33, "ms");
});

const Bench::Case memory("screens-memory", [] {
    constexpr int SETTLING_SECONDS = 10;  // Bundles close, and then the heap is trimmed.
    const auto user = ReturningUser();
    const auto driver = Bench::StartApp({.dataDir = user->Path()});
    // Undoes what StartApp set: with frames that wait for the workers, the memory readings do not
    // hang on how far background work has got.
    driver->waitsForWorkers = true;
    driver->SetFillsScreen(false);
    const std::vector<std::string> toys = EveryToy();
    // Turns past the last toy wrap around: with 30 toys, turn 31 plays the toy at index 1. The
    // screen is filled for a single frame, so that each toy is drawn at least once.
    const auto play = [&](size_t turn) {
        Bench::Do(*driver, "play " + toys[turn % toys.size()]);
        driver->SetFillsScreen(true);
        driver->Frames();
        driver->SetFillsScreen(false);
        driver->Wait(0.5f);
    };
    // Goes home and back to the first toy, which is two scene changes, so 25 visits make the 50 in
    // the target.
    const auto visitHome = [&] {
        Scenes::Load(GameConstants::MAIN_SCENE);
        driver->Wait(1);
        play(0);
    };
    const auto settledMb = [&] {
        driver->SetFillsScreen(true);  // The GL driver lets go of old textures only as it draws.
        driver->Frames(SETTLING_SECONDS * 10, 0.1f);
        return Driver::ResidentMb();
    };

    // Shows each toy and visits home once before the first reading, so that what is loaded once
    // and then kept does not count as growth.
    for (size_t turn = 0; turn < toys.size(); ++turn) play(turn);
    visitHome();
    // Both readings follow a visit home that ends on the first toy, so they compare the app in the
    // same state.
    const double before = settledMb();
    for (int turn = 1; turn <= Bench::Repeats(200); ++turn) play(turn);
    for (int visit = 0; visit < Bench::Repeats(25); ++visit) visitHome();
    // The growth in percent: from 200 MB to 208 MB gives 4.
    Bench::AtMost("Memory added by 200 toy switches and 50 scene changes", (settledMb() / before - 1) * 100, 5, "%");
});

}  // namespace
