/*
 * Times pieces of work and holds the figures against limits. Repeated work runs through Google
 * Benchmark, whose reporter here gathers the times for a median, while a single call is timed with
 * a steady clock. The figures go to AtMost or AtLeast, which print a line and count a miss in
 * missedTargets. Cases add themselves to one shared list as they are constructed, and a failed
 * start or command is thrown as CommandError.
 */
#include "bench/Bench.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/Graphics.h"

namespace Bench {
namespace {

constexpr int BRIEF_REPEATS = 2;

/// Keeps each repetition's time and prints nothing.
class Collector final : public benchmark::BenchmarkReporter {
public:
    std::vector<double> milliseconds;

private:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the library also reports aggregates such as the mean, which must
            // not be mixed in with the single times. The figures are in milliseconds because the
            // benchmark is registered with that unit.
            if (run.run_type == Run::RT_Iteration) milliseconds.push_back(run.GetAdjustedRealTime());
        }
    }
};

void Report(const std::string& target, double figure, const char* bound, double limit, const std::string& unit,
            bool met) {
    missedTargets += !met;
    fmt::print("{:<66} {:>9.2f}  {:<34} {}\n", target, figure, fmt::format("{} {:g} {}", bound, limit, unit),
               met ? "met" : "missed");
    // Lets the line out at once even when the output is a pipe, so it is not lost if the case
    // later ends abruptly.
    std::fflush(stdout);
}

}  // namespace

Case::Case(std::string name, void (*run)()) : name(std::move(name)), run(run) {
    // The list holds a copy, so it does not depend on where the case itself lives.
    All().push_back(*this);
}

std::vector<Case>& Case::All() {
    // Built on first use, so cases in other source files can register in whatever order their
    // static objects are constructed.
    static std::vector<Case> cases;
    return cases;
}

int Repeats(int full) {
    // Never more than asked for: in a brief run 21 becomes 2, but 1 stays 1.
    return brief ? std::min(full, BRIEF_REPEATS) : full;
}

void AtMost(const std::string& target, double figure, double limit, const std::string& unit) {
    // A figure equal to the limit meets the target, here and in AtLeast.
    Report(target, figure, "at most", limit, unit, figure <= limit);
}

void AtLeast(const std::string& target, double figure, double limit, const std::string& unit) {
    Report(target, figure, "at least", limit, unit, figure >= limit);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values: of four, the third smallest.
    // An empty list makes at() throw.
    return values.at(values.size() / 2);
}

double MedianMs(const std::function<void()>& work) {
    const auto loop = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    // Each repetition calls the work until the minimum time is filled and reports the average of a
    // call, so the result is a median of averages.
    benchmark::RegisterBenchmark("work", loop)
        ->Repetitions(Repeats(21))
        ->MinTime(brief ? 0.001 : 0.02)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "all");
    // Otherwise the next call would also run this benchmark, whose loop refers to work that is
    // gone by then.
    benchmark::ClearRegisteredBenchmarks();
    return Median(collector.milliseconds);
}

double Ms(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double FullScreenQuadMs() {
    using namespace Engine;
    constexpr int SIDE = 1024;
    Bitmap picture(SIDE, SIDE);
    for (int i = 0; i < SIDE * SIDE; ++i) picture.pixels[i] = {i, i / SIDE, i * 7, 255};
    Material material(Shader::Unlit(), Blend::Opaque);
    // Without the depth test no pixel of the quad can be rejected, so its full cost is measured.
    material.depthTest = material.depthWrite = false;
    material.SetMainTexture(std::make_shared<Texture>(std::move(picture)));

    const Graphics::TargetScope screen(nullptr);
    const Graphics::Quad whole;
    return MedianMs([&] {
        Graphics::Clear(BLACK);
        Graphics::DrawQuads(material, {&whole, 1});
        Graphics::Finish();
    });
}

std::unique_ptr<Driver> StartApp(const Velmora::Options& options) {
    auto driver = Driver::Start(options);
    if (!driver) throw CommandError(driver.Error());
    (*driver)->waitsForWorkers = false;
    return std::move(*driver);
}

Engine::Json Do(Driver& driver, const std::string& command) {
    Engine::Json answer = driver.Execute(command);
    // Only an explicit false counts as a failure.
    if (answer["ok"] == false) throw CommandError(command + ": " + answer["error"].get<std::string>());
    return answer;
}

}  // namespace Bench
