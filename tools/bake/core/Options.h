#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct Options {
    std::filesystem::path data;
    /// The folder above the baker's own sources, which are part of every cache key.
    std::filesystem::path sources;
    std::filesystem::path out;
    /// Empty for "bake-cache" in `out`.
    std::filesystem::path cache;
    std::string appVersion;
    unsigned jobs = 1;
    /// When set, pictures are written here and nothing is published.
    std::filesystem::path preview;
    /// The recipes to preview, by name or by folder; empty for all.
    std::vector<std::string> only;
};

}  // namespace Bake
