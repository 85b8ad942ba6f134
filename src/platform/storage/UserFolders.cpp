#include "platform/storage/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/storage/Files.h"

namespace Platform::UserFolders {
namespace {

/// A relative path in one of these variables counts as unset.
std::string FromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

std::string Home() {
    const passwd* user = getpwuid(getuid());
    return FromEnvironment("HOME", user ? user->pw_dir : "");
}

}  // namespace

std::string Data() {
    return FromEnvironment("XDG_DATA_HOME", Home() + "/.local/share");
}

std::string Config() {
    return FromEnvironment("XDG_CONFIG_HOME", Home() + "/.config");
}

std::string Pictures() {
    constexpr std::string_view ASSIGNMENT = "XDG_PICTURES_DIR=\"", HOME = "$HOME";
    std::string folder = Home() + "/Pictures";
    // Read as every file of the user's is: never waiting on a pipe in its place.
    const auto text = Files::Read(Config() + "/user-dirs.dirs", Files::MiB);
    std::istringstream file(text ? *text : "");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(ASSIGNMENT)) continue;
        folder = line.substr(ASSIGNMENT.size(), line.rfind('"') - ASSIGNMENT.size());
        if (folder.starts_with(HOME)) folder.replace(0, HOME.size(), Home());
    }
    return FromEnvironment("XDG_PICTURES_DIR", folder);
}

std::string Program() {
    std::error_code leavesItEmpty;
    return std::filesystem::read_symlink("/proc/self/exe", leavesItEmpty).parent_path();
}

}  // namespace Platform::UserFolders
