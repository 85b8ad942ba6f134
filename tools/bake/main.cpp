/*
 * Reads the command line into the options, runs the baker once and reports the result. An
 * exception from the run becomes a message on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/core/Baker.h"

int main(int argc, char** argv) {
    const std::filesystem::path project = VELMORA_SOURCE_DIR;
    // These are defaults that the command line may overwrite. hardware_concurrency may return 0
    // when the count is unknown, so the number of jobs is held at 1 or more.
    Bake::Options options{.data = project / "data",
                          .sources = project / "tools",
                          .out = project / "build",
                          .appVersion = VELMORA_VERSION,
                          .jobs = std::max(1u, std::thread::hardware_concurrency())};

    CLI::App app{"Turns the recipes in data/ into the shipped assets and the cloud folder."};
    app.add_option("--data", options.data, "The authored content")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "Where assets/ and cloud/ are written");
    app.add_option("--cache", options.cache, "Finished jobs (default: OUT/bake-cache)")->envname("VELMORA_BAKE_CACHE");
    app.add_option("-j,--jobs", options.jobs, "Recipes baked at once")
        ->envname("CMAKE_BUILD_PARALLEL_LEVEL")
        ->check(CLI::PositiveNumber);
    // Kept so that recipe names can be refused when there is no preview.
    auto* preview = app.add_option("--preview", options.preview, "Write pictures to this folder and publish nothing");
    app.add_option("recipes", options.only, "Preview only these: a name (honey) or a folder (triggers)")
        ->needs(preview);
    // Returns from main by itself after a bad argument or --help.
    CLI11_PARSE(app, argc, argv);

    try {
        const Bake::Summary summary = Bake::Run(options);
        fmt::print("{} recipes: {} baked, {} files written\n", summary.recipes, summary.baked, summary.written);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-bake: error: {}\n", error.what());
        return 1;
    }
}
