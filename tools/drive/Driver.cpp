/*
 * Runs the app offscreen, one text command at a time, and measures the frames it steps. File-scope
 * objects put commands into a shared table, `Execute` finds one by name and calls it, and the
 * command steps the app through `Frames`, which `Wait` and `Until` build on. `Frames` and the log
 * listener both add to `sums`, and `TakeStats` empties it.
 */
#include "drive/Driver.h"

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/Allocations.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/render/Graphics.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t DEFAULT_SEED = 1;
constexpr auto UNTIL_LIMIT = 30s;
constexpr auto WORKER_PATIENCE = 2s;

std::map<std::string, Driver::Command::Run>& Commands() {
    // Built on first use, because the commands register from several source files and the order in
    // which those initialise is not fixed.
    static std::map<std::string, Driver::Command::Run> commands;
    return commands;
}

Driver::Command::Run FindCommand(Arguments& words) {
    std::string name = words.Word();
    // The second word is taken only when the first is no command, so "until scene Menu" finds
    // "until scene" and leaves "Menu" as the argument. A one-word command therefore hides any
    // two-word one that begins with it.
    if (!Commands().contains(name) && !words.Empty()) name += " " + words.Word();
    if (!Commands().contains(name)) throw CommandError("unknown command \"" + name + "\"");
    return Commands().at(name);
}

}  // namespace

Driver::Command::Command(const std::string& name, Run run) {
    Commands()[name] = run;
}

Result<std::unique_ptr<Driver>> Driver::Start(Velmora::Options options) {
    auto driver = std::make_unique<Driver>();
    if (options.dataDir.empty()) {
        options.dataDir = std::filesystem::temp_directory_path() / "velmora-drive-XXXXXX";
        if (!mkdtemp(options.dataDir.data())) return Failure{"Cannot make a temporary data folder"};
        // Noted before the app starts, so that a failed start still removes the folder when
        // `driver` goes out of scope. `mkdtemp` has by now written the real name over the X's.
        driver->temporaryFolder = options.dataDir;
    }
    options.isolated = true;
    options.seed = options.seed.value_or(DEFAULT_SEED);
    // Listens before the app starts, so errors logged during the start are in the first
    // `TakeStats`. The comparison adds 1 or 0.
    Log::Received.Add(driver.get(), [&sums = driver->sums](LogType type, const std::string&) {
        sums.errors += type >= LogType::Error;
    });

    auto app = Velmora::App::Start(options, Runtime::Display::Offscreen);
    if (!app) return Failure{app.Error()};
    driver->app = std::move(*app);
    Started.Raise(*driver);
    return driver;
}

Driver::~Driver() {
    // The app goes before its folder does. Left to the member destructors, it would outlive the
    // removal below.
    app.reset();
    std::error_code ignored;
    // A folder named in the options is not ours and stays. The error code keeps a failed removal
    // from throwing in a destructor.
    if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

Json Driver::Execute(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Arguments words(line);
        FindCommand(words)(*this, words, answer);
        // Checked after the command has run, as only the command knows how many words it takes. A
        // line with a word too many has thus had its effect although the answer is an error.
        if (!words.Empty()) throw CommandError("unexpected \"" + words.Rest() + "\"");
    } catch (const CommandError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
    return answer;
}

void Driver::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        // Waits before the counters are read, so allocations made during the wait are not charged
        // to the frame.
        if (waitsForWorkers) WaitForWorkers();
        const uint64_t drawCalls = Graphics::DrawCallCount();
        const uint64_t allocations = AllocationCount();
        GetRuntime().Frame(seconds);

        const Runtime::FrameCost& cost = GetRuntime().LastFrameCost();
        ++sums.frames;
        sums.updateMs += cost.update;
        sums.drawMs += cost.draw;
        sums.drawCalls += double(Graphics::DrawCallCount() - drawCalls);
        sums.allocations += double(AllocationCount() - allocations);
        sums.worstFrameMs = std::max(sums.worstFrameMs, cost.update + cost.draw);
    }
}

void Driver::Wait(float seconds) {
    // Rounds, since the division may fall just short of a whole number: 0.5 s gives 30 frames, not
    // 29. Less than half a frame gives none.
    Frames(int(std::lround(seconds / FRAME)));
}

void Driver::Until(const std::function<bool()>& condition, const std::string& what) {
    constexpr int FREE_FRAMES = 120;  // Enough for any animation. What takes longer is waiting for the outside.
    const auto deadline = Clock::now() + UNTIL_LIMIT;
    // The condition is tested before the first frame and before the deadline, so one that already
    // holds costs nothing, and one that comes true in the last frame still counts.
    for (int frames = 0; !condition(); ++frames) {
        if (Clock::now() > deadline) throw CommandError("timed out waiting for " + what);
        if (frames > FREE_FRAMES) std::this_thread::sleep_for(5ms);
        Frames();
    }
}

/// A job that waits for something outside, such as a stalled server, is waited for once and not in every frame.
void Driver::WaitForWorkers() {
    constexpr std::clock_t BUSY_TICKS = CLOCKS_PER_SEC / 2;  // A job that uses this much processor is only slow.
    // Each round gives the workers two real seconds. If they are still busy, the processor time of
    // the whole process decides: 0.8 s used earns another round, 0.1 s means they are stuck.
    for (bool isWorking = !workersAreStuck; isWorking && Worker::AnyBusy();) {
        const auto deadline = Clock::now() + WORKER_PATIENCE;
        const std::clock_t ticks = std::clock();
        while (Worker::AnyBusy() && Clock::now() < deadline) std::this_thread::sleep_for(200us);
        isWorking = std::clock() - ticks > BUSY_TICKS;
    }
    // Once set, later frames skip the loop until a frame finds no worker busy, which clears it.
    workersAreStuck = Worker::AnyBusy();
}

Driver::Stats Driver::TakeStats() {
    Stats stats = std::exchange(sums, {});
    // Only these four become means; `frames`, `errors` and `worstFrameMs` stay as they were
    // counted. With no frames the divisor is 1, so the result is zeros and not NaN.
    for (double* sum : {&stats.updateMs, &stats.drawMs, &stats.drawCalls, &stats.allocations}) {
        *sum /= std::max(stats.frames, 1);
    }
    return stats;
}

double Driver::ResidentMb() {
    double mappedPages = 0;
    double residentPages = 0;
    // The first two fields are counts of pages: 2560 resident pages of 4096 bytes make 10 MB. If
    // the file cannot be read, the answer is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Driver::SetFillsScreen(bool fills) {
    fillsScreen = fills;
    GetRuntime().SetFillsScreen(fills);
}
