#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bake {

/// Stops the bake. The message is for whoever wrote the recipe.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders above the file, and replaces it in one step so that nobody sees half of it.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

/// Every file below a folder, relative to it, sorted. Empty when there is no such folder.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// SHA-256, in hexadecimal.
std::string Digest(const std::string& bytes);

}  // namespace Bake
