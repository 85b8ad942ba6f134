/*
 * Picks the cases by name prefix, runs them one after another and exits with the worst outcome.
 * Each case gets a forked child whose exit code carries its outcome back, unless a profiler needs
 * it in this process.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "bench/Bench.h"

namespace {

// Ordered from good to bad, since main keeps the greatest, and the values double as exit codes.
enum Outcome { MET = 0, MISSED = 1, BROKEN = 2 };

Outcome RunHere(const Bench::Case& benchCase) {
    try {
        benchCase.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return BROKEN;
    }
    return Bench::missedTargets > 0 ? MISSED : MET;
}

/// The app keeps run-wide state, so no two cases share a process.
Outcome RunApart(const Bench::Case& benchCase) {
    const pid_t child = fork();
    if (child == 0) std::exit(RunHere(benchCase));
    int status = 0;
    // A child that died of a signal or exited with 2 or more counts as broken.
    const bool ended = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) <= MISSED;
    if (!ended) fmt::print(stderr, "The case {} did not run to its end\n", benchCase.name);
    return ended ? Outcome(WEXITSTATUS(status)) : BROKEN;
}

}  // namespace

int main(int argc, char** argv) {
    std::string prefix;
    CLI::App options("Measures Velmora against its speed targets. Exits 1 on a miss, and 2 when a case breaks.");
    options.add_option("case", prefix, "Run only the cases whose names start with this");
    options.add_flag("--brief", Bench::brief, "Only show that each case works: misses do not count");
    bool inProcess = false;
    options.add_flag("--in-process", inProcess,
                     "Run a single case in this process, for a profiler that follows no fork");
    CLI11_PARSE(options, argc, argv);

    auto cases = Bench::Case::All();
    std::erase_if(cases, [&](const Bench::Case& benchCase) { return !benchCase.name.starts_with(prefix); });
    // Cases are defined in several source files, whose order of initialisation is not fixed, so
    // sorting gives each run the same order.
    std::ranges::sort(cases, {}, &Bench::Case::name);
    if (cases.empty()) fmt::print(stderr, "No case's name starts with \"{}\"\n", prefix);

    if (inProcess && cases.size() != 1) {
        fmt::print(stderr, "--in-process runs one case, and \"{}\" names {}\n", prefix, cases.size());
        return BROKEN;
    }
    // A prefix that matches nothing must not pass for success.
    Outcome worst = cases.empty() ? BROKEN : MET;
    for (const Bench::Case& benchCase : cases)
        worst = std::max(worst, inProcess ? RunHere(benchCase) : RunApart(benchCase));
    // A brief run forgives misses, but not broken cases.
    return Bench::brief && worst == MISSED ? MET : worst;
}
