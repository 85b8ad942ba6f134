/*
 * Reads, writes, lists and digests files for the rest of the baker. Reading and writing work on
 * whole files and report failed input or output as an `Error` with the path.
 */
#include "bake/core/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace fs = std::filesystem;

namespace Bake {

std::string ReadFile(const fs::path& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    std::string bytes(failure ? 0 : size, '\0');
    // A file that shrank since its size was taken fails here too, as the read comes up short.
    if (failure || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Error(fmt::format("{}: cannot be read", path.string()));
    }
    return bytes;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The thread's id keeps writers of the same file apart, and staying in the same folder lets
    // the rename replace the target in one step.
    const fs::path partial = fmt::format("{}.{}.partial", path.string(), gettid());
    // Flushed so that a full disk shows before the old file is replaced.
    if (!std::ofstream(partial, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        fs::remove(partial);
        throw Error(fmt::format("{}: cannot be written", path.string()));
    }
    fs::rename(partial, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).string());
    }
    // Directories are listed in no fixed order, while the order of jobs and of recipes in a folder
    // comes from here.
    std::ranges::sort(names);
    return names;
}

std::string Digest(const std::string& bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits a byte, so 10 gives "0a" and the whole digest 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Bake
