#include "platform/device/Process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

namespace Platform::Process {
namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{2};

Engine::Result<pid_t> Spawn(const Command& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);  // Ctrl+C in the app's terminal is not meant for it.

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0) return child;
    return Engine::Failure{fmt::format("Cannot start {}: {}", command[0], std::generic_category().message(error))};
}

}  // namespace

Engine::Result<> Start(const Command& command) {
    static std::mutex mutex;
    static std::vector<pid_t> started;
    const std::scoped_lock lock(mutex);
    std::erase_if(started, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    const auto child = Spawn(command);
    if (!child) return Engine::Failure{child.Error()};
    started.push_back(*child);
    return {};
}

Engine::Result<> Run(const Command& command, std::chrono::milliseconds limit) {
    const auto child = Spawn(command);
    if (!child) return Engine::Failure{child.Error()};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(*child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-*child, SIGKILL);
            waitpid(*child, nullptr, 0);
            return Engine::Failure{command[0] + " did not answer in time"};
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    if (status != 0) return Engine::Failure{command[0] + " failed"};
    return {};
}

bool IsOnSearchPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + '/' + name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace Platform::Process
