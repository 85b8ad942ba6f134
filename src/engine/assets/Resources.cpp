/*
 * Keeps the bundles of the assets folder open and finds the one that holds a named resource. Until
 * Open has filled the list, HolderOf finds nothing; Close empties it again. Unloading goes through
 * the same list.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

// Changed only while no loading thread runs.
std::string folder;
std::vector<std::shared_ptr<Bundle>> bundles;

}  // namespace

std::string DefaultFolder() {
    std::error_code error;
    // A program at /opt/app/bin/run has the prefix /opt/app and looks in its share folder; one at
    // /src/build/bin/run can fall back to /src/assets.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share/velmora/assets";
    const fs::path built = prefix.parent_path() / "assets";
    return !fs::exists(installed, error) && fs::exists(built, error) ? built : installed;
}

Result<> Open(const std::string& assetsFolder) {
    std::error_code error;
    const fs::directory_iterator listing(fs::path(assetsFolder) / "Resources", error);
    if (error) return Failure{fmt::format("The assets are missing from {}: {}", assetsFolder, error.message())};

    folder = assetsFolder;
    // A directory is listed in no set order. Sorting the paths makes the same bundle win on every
    // run when two hold one name.
    for (const fs::path& file : std::set<fs::path>(begin(listing), end(listing))) {
        auto bundle = Bundle::Open(file);
        if (!bundle) return Failure{bundle.Error()};
        bundles.push_back(std::move(*bundle));
    }
    return {};
}

void Close() {
    bundles.clear();
    folder.clear();
}

const std::string& Folder() {
    return folder;
}

Result<std::string> ReadFile(const std::string& relativePath) {
    const std::string path = folder + "/" + relativePath;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return Failure{"Cannot read " + path};
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

Bundle* HolderOf(const std::string& name) {
    const auto holder = std::ranges::find_if(bundles, [&](const auto& bundle) { return bundle->Contains(name); });
    // The pointer is borrowed from the list, so it must not be kept past Close.
    return holder != bundles.end() ? holder->get() : nullptr;
}

// Counting visits every bundle in each pass, where a search would stop at the first that freed
// something.
void UnloadUnused() {
    // Each pass frees what the last one's objects were holding.
    while (std::ranges::count_if(bundles, &Bundle::UnloadUnused) > 0) continue;
}

}  // namespace Engine::Resources
