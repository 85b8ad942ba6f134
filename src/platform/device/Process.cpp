#include "platform/device/Process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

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

/// "NAME ARGUMENT ended with status 3", of a program that failed.
std::string DescribeFailure(const Command& command, int status) {
    std::string name = command[0];
    if (command.size() > 1) name += " \"" + command[1] + '"';
    if (WIFSIGNALED(status)) return fmt::format("{} was ended by signal {}", name, WTERMSIG(status));
    return fmt::format("{} ended with status {}", name, WEXITSTATUS(status));
}

/// Waits, on a thread of its own, for each program that `Start` began, so that none is left behind as a zombie, and
/// logs one that fails. Programs still running at exit are left to run on.
class Reaper {
public:
    static Reaper& Get() {
        static Reaper reaper;
        return reaper;
    }

    ~Reaper() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        Wake();
        if (thread.joinable()) thread.join();
        close(wake);
        for (const Child& child : children) {
            if (child.ended >= 0) close(child.ended);
        }
    }

    /// Called with the child just started.
    void Watch(pid_t pid, Command command) {
        const int ended = int(syscall(SYS_pidfd_open, pid, 0));
        {
            const std::scoped_lock lock(mutex);
            children.push_back({pid, ended, std::move(command)});
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        Wake();
    }

private:
    struct Child {
        pid_t pid;
        int ended;  ///< Readable once the child has ended; -1 where the kernel has no such descriptors.
        Command command;
    };

    /// Without descriptors to wait on, a child's end is looked for this often.
    static constexpr int POLL_MILLISECONDS = 100;

    Reaper() : wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    void Wake() const { (void)!eventfd_write(wake, 1); }

    void Run() {
        std::vector<pollfd> waits;
        for (;;) {
            waits.assign(1, {wake, POLLIN, 0});
            bool polls = false;
            {
                const std::scoped_lock lock(mutex);
                if (stopping) return;
                for (const Child& child : children) {
                    if (child.ended >= 0) waits.push_back({child.ended, POLLIN, 0});
                    polls = polls || child.ended < 0;
                }
            }
            (void)poll(waits.data(), waits.size(), polls || wake < 0 ? POLL_MILLISECONDS : -1);
            eventfd_t ignored;
            (void)eventfd_read(wake, &ignored);
            Reap();
        }
    }

    void Reap() {
        const std::scoped_lock lock(mutex);
        std::erase_if(children, [](const Child& child) {
            int status = 0;
            if (waitpid(child.pid, &status, WNOHANG) == 0) return false;
            if (child.ended >= 0) close(child.ended);
            if (status != 0) Engine::Log::Error("{}", DescribeFailure(child.command, status));
            return true;
        });
    }

    const int wake;  ///< Written to when a child is added, or the reaper is to stop.
    std::mutex mutex;
    std::vector<Child> children;
    bool stopping = false;
    std::thread thread;
};

}  // namespace

Engine::Result<> Start(const Command& command) {
    const auto child = Spawn(command);
    if (!child) return Engine::Failure{child.Error()};
    Reaper::Get().Watch(*child, command);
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
