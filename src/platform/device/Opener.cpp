/*
 * Checks an address against a few schemes and the app's own folders, then starts the configured
 * program with it as one argument.
 */
#include "platform/device/Opener.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "platform/device/Process.h"

namespace Platform {
namespace {

// Both paths are resolved first, so `..` and symbolic links cannot lead out of the folder. A path
// that does not exist resolves to an empty text and is refused.
bool IsInside(const std::string& path, const std::string& folder) {
    std::error_code leavesItEmpty;
    const std::string realPath = std::filesystem::canonical(path, leavesItEmpty);
    const std::string realFolder = std::filesystem::canonical(folder, leavesItEmpty);
    // The added slash keeps a sibling out: with the folder `/data/own`, `/data/own/a.png` passes
    // and `/data/own2/a.png` does not.
    return !realFolder.empty() && realPath.starts_with(realFolder + '/');
}

}  // namespace

ProgramOpener::ProgramOpener(std::string program, std::vector<std::string> ownFolders)
    : program(std::move(program)), ownFolders(std::move(ownFolders)) {}

bool ProgramOpener::Open(const std::string& address) {
    if (!IsAllowed(address)) {
        Engine::Log::Error("Refusing to open \"{}\"", address);
        return false;
    }
    // Comes after the check, so a refused address is logged even where no program is set.
    if (program.empty()) return false;
    const auto started = Process::Start({program, address});
    if (!started) Engine::Log::Error("{}", started.Error());
    // True means that the program started, not that it could show the address.
    return bool(started);
}

bool ProgramOpener::IsAllowed(const std::string& address) const {
    if (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("sms:")) return true;
    const std::string path = Engine::Http::FilePath(address).value_or(address);
    return path.starts_with('/') &&
           std::ranges::any_of(ownFolders, [&](const std::string& folder) { return IsInside(path, folder); });
}

}  // namespace Platform
