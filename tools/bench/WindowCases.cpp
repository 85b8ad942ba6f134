#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Bench.h"
#include "fixtures/TempFolder.h"

namespace {

/// The share of a core that the real app takes in a window of its own under Xvfb, over some seconds after it has
/// settled, as /proc counts it. `clicks`, in window pixels from the top left, are where a finger lands first, a second
/// apart. `playerData` is a plain profile, which only `--dev` reads.
double CoreShare(const std::string& options, const std::string& preferences, const std::vector<glm::ivec2>& clicks = {},
                 const std::string& playerData = "") {
    const TempFolder home;
    home.Write("data/prefs.json", preferences);
    if (!playerData.empty()) home.Write("data/network/playerData.dat", playerData);
    home.Write("settings.json", R"({"device": {"scheduler": "true", "opener": "true"}})");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora";
    const int seconds = Bench::brief ? 2 : 10;
    std::string tap;
    for (const glm::ivec2 click : clicks) {
        tap += fmt::format(
            "xdotool search --sync --onlyvisible --name '^Velmora$' mousemove --window %1 {} {} "
            "click 1 mousemove 0 0; sleep {};",
            click.x, click.y, &click == &clicks.back() ? 3 : 1);
    }
    const std::string script = fmt::format(
        "HOME={0} SDL_AUDIODRIVER=dummy {1} --size 529x942 --data-dir {0}/data --settings {0}/settings.json {2} & "
        "app=$!; sleep 8; {3} "
        "before=$(awk '{{print $14 + $15}}' /proc/$app/stat); sleep {4}; "
        "after=$(awk '{{print $14 + $15}}' /proc/$app/stat); kill $app; wait $app; "
        "echo $(( (after - before) * 1000 / ({4} * $(getconf CLK_TCK)) ))",
        home.Path().string(), program.string(), options, tap, seconds);
    const std::string command = fmt::format("xvfb-run -a -s '-screen 0 600x1000x24' sh -c \"$(cat {})\" 2>/dev/null",
                                            home.Write("measure.sh", script).string());
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("Cannot start Xvfb");
    int permille = -1;
    if (std::fscanf(output, "%d", &permille) != 1) permille = -1;
    pclose(output);
    if (permille < 0) throw std::runtime_error("The app did not run in a window under Xvfb");
    return permille / 10.0;
}

constexpr const char* RETURNING = R"({"is_onboarding_screens_completed": 1})";

const Bench::Case window("window", [] {
    Bench::AtMost("A still screen in a window: the settings tab", CoreShare("", RETURNING, {{441, 882}}), 3,
                  "% of a core");
    Bench::AtMost("A still screen in a window: a finished onboarding page", CoreShare("", "{}"), 3, "% of a core");
    Bench::AtMost("Home left alone in a window", CoreShare("", RETURNING), 15, "% of a core");
    Bench::AtMost("A toy left alone in a window", CoreShare("--dev --scene InGame", RETURNING), 60, "% of a core");
});

/// Opened from home by a click on its tile, and then left with its first-touch hint playing.
const Bench::Case restingToys("resting-toys", [] {
    Bench::AtMost("Bubble wrap left alone in a window", CoreShare("", RETURNING, {{247, 460}}), 15, "% of a core");
    Bench::AtMost("Glass left alone in a window", CoreShare("", RETURNING, {{187, 683}}), 15, "% of a core");
    // The cat's hint is drawn as the others' is, over a picture alone; only the favourites reach it without scrolling.
    Bench::AtMost("The cat left alone in a window",
                  CoreShare("--dev", RETURNING, {{206, 883}, {98, 225}}, R"({"FavoriteTriggers": ["cat"]})"), 15,
                  "% of a core");
});

}  // namespace
