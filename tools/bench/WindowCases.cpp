#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "bench/Bench.h"
#include "fixtures/TempFolder.h"

namespace {

/// The share of a core that the real app takes in a window of its own under Xvfb, over some seconds after it has
/// settled, as /proc counts it. `click`, in window pixels from the top left, is where a finger lands first.
double CoreShare(const std::string& options, const std::string& preferences, std::optional<glm::ivec2> click = {}) {
    const TempFolder home;
    home.Write("data/prefs.json", preferences);
    home.Write("settings.json", R"({"device": {"scheduler": "true", "opener": "true"}})");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora";
    const int seconds = Bench::brief ? 2 : 10;
    const std::string tap =
        click ? fmt::format(
                    "xdotool search --sync --onlyvisible --name '^Velmora$' mousemove --window %1 {} {} "
                    "click 1 mousemove 0 0; sleep 3;",
                    click->x, click->y)
              : "";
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
    Bench::AtMost("A still screen in a window: the settings tab", CoreShare("", RETURNING, glm::ivec2(441, 882)), 3,
                  "% of a core");
    Bench::AtMost("A still screen in a window: a finished onboarding page", CoreShare("", "{}"), 3, "% of a core");
    Bench::AtMost("Home left alone in a window", CoreShare("", RETURNING), 15, "% of a core");
    Bench::AtMost("A toy left alone in a window", CoreShare("--dev --scene InGame", RETURNING), 60, "% of a core");
});

/// Opened from home by a click on its tile, and then left with its first-touch hint playing.
const Bench::Case restingToys("resting-toys", [] {
    Bench::AtMost("Bubble wrap left alone in a window", CoreShare("", RETURNING, glm::ivec2(247, 460)), 15,
                  "% of a core");
    Bench::AtMost("Glass left alone in a window", CoreShare("", RETURNING, glm::ivec2(187, 683)), 15, "% of a core");
});

}  // namespace
