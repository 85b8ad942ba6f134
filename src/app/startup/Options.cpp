/*
 * Turns the command line into an `Options`, or into an exit status when the run should end at
 * once. CLI11 writes straight into the fields of a local `Options` while it parses, and help,
 * version and mistakes arrive as exceptions that `Parse` turns into a status.
 */
#include "app/startup/Options.h"

#include <CLI/CLI.hpp>

namespace Velmora {
namespace {

constexpr int USAGE_ERROR = 2;
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream words(text);
    glm::ivec2 size{0};
    char cross = 0;
    // `noskipws` refuses blanks between the parts, and reaching the end of the text rules out
    // anything after the height. "800x600" passes, "800 x600" and "800x600px" do not, and "50x600"
    // fails because clamping changes it to 64x600.
    words >> std::noskipws >> size.x >> cross >> size.y;
    if (!words || !words.eof() || cross != 'x' || size != glm::clamp(size, MIN_SIDE, MAX_SIDE)) {
        throw CLI::ValidationError("--size", "expected WxH, each from " + std::to_string(MIN_SIDE) + " to " +
                                                 std::to_string(MAX_SIDE) + ", not \"" + text + '"');
    }
    return size;
}

}  // namespace

std::variant<Options, int> Options::Parse(int argc, const char* const* argv, Program program,
                                          const std::string& version) {
    const bool isDriver = program == Program::Driver;
    Options options{.isolated = isDriver};
    CLI::App parser(
        isDriver ? "Runs Velmora with no display, by commands on standard input." : "Relaxing sensory toys.",
        isDriver ? "velmora-drive" : "velmora");
    parser.set_version_flag("--version", "Velmora " + version, "Print the version and exit");
    parser.add_option("--data-dir", options.dataDir, "Keep saved data in this folder")->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "Overlay the settings with this JSON file")
        ->type_name("FILE");
    const auto setSize = [&](const std::string& text) { options.size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    parser.add_flag("--dev", options.dev, "Development mode: plain files, a log, the developer menu");
    // Checked below rather than by CLI11, whose note on it would push the line's help out of its column.
    parser.add_option("--scene", options.scene, "Start in this scene; with --dev only")->type_name("NAME");
    // The app does not register this option, so there it is refused as unknown.
    if (isDriver) parser.add_option("--seed", options.seed, "Seed all chance with this number")->type_name("N");

    try {
        parser.parse(argc, argv);
        // Thrown inside the `try` so that it is reported like the parser's own mistakes.
        if (!options.scene.empty() && !options.dev) throw CLI::RequiresError("--scene", "--dev");
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError`, so its handler must stand first, or a request for
        // help would count as a mistake.
        return parser.exit(request);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << parser.get_name() << ": " << mistake.what() << '\n'
                  << "Try '" << parser.get_name() << " --help' for more information.\n";
        return USAGE_ERROR;
    }
    return options;
}

}  // namespace Velmora
