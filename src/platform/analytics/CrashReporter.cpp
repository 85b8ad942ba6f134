/*
 * Records logged errors and fatal signals in one journal file. `Initialize` prepares the path,
 * takes over the signals and subscribes to the log. Errors then go through `Journal`, while a
 * crash is written by the signal handler itself with plain system calls, from state at file level,
 * since a handler is given no object. The earlier signal actions are kept, and put back on a crash
 * or in the destructor.
 */
#include "platform/analytics/CrashReporter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/core/Log.h"

namespace Platform {
namespace {

/// A handler may not format or allocate, so its lines are made beforehand.
struct FatalSignal {
    int number;
    std::string_view line;
    struct sigaction earlier {};
};

FatalSignal fatalSignals[] = {
    {SIGSEGV, "{\"name\":\"crash\",\"parameters\":{\"signal\":\"SIGSEGV\"}}\n"},
    {SIGABRT, "{\"name\":\"crash\",\"parameters\":{\"signal\":\"SIGABRT\"}}\n"},
    {SIGBUS, "{\"name\":\"crash\",\"parameters\":{\"signal\":\"SIGBUS\"}}\n"},
    {SIGFPE, "{\"name\":\"crash\",\"parameters\":{\"signal\":\"SIGFPE\"}}\n"},
    {SIGILL, "{\"name\":\"crash\",\"parameters\":{\"signal\":\"SIGILL\"}}\n"},
};

std::atomic<bool> isCollecting = false;
std::string journalFolder;
std::string journalName;

/// Only calls that are safe in a signal handler. Like the journal, it reaches no file through a link.
void RecordCrash(std::string_view line) {
    mkdir(journalFolder.c_str(), 0755);
    const int folder = open(journalFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // `O_NONBLOCK` keeps the open from hanging on a pipe of that name. The check below then lets
    // through only a regular file with a single hard link.
    const int file =
        openat(folder, journalName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat status {};
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
        [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    }
    close(file);
    close(folder);
}

void OnFatalSignal(int number, siginfo_t* info, void*) {
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number != number) continue;
        if (isCollecting) RecordCrash(fatal.line);
        // From here on the signal belongs to its earlier action. It stays blocked while this
        // handler runs, so the `raise` below, needed for a sent signal such as that of `abort`,
        // takes effect on return.
        sigaction(number, &fatal.earlier, nullptr);
    }
    // A real fault happens again on return, with its details intact for the earlier handler or the core dump.
    if (info->si_code <= 0) raise(number);
}

}  // namespace

JournalCrashReporter::~JournalCrashReporter() {
    // A reporter that was never initialised has saved no actions, and putting back empty ones
    // would reset the signals to their defaults.
    if (!isInitialized) return;
    for (const FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &fatal.earlier, nullptr);
}

void JournalCrashReporter::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    // This overrides an earlier `SetCollectionEnabled(false)`, so switch collection off after
    // `Initialize`, not before.
    isCollecting = true;
    const std::string& path = journal.Path();
    // Done before the signals are taken, as the handler reads both strings. The path is split at
    // its last slash: `a/b/c` gives the folder `a/b` and the name `c`.
    journalFolder = path.substr(0, path.rfind('/'));
    journalName = path.substr(path.rfind('/') + 1);
    struct sigaction handler {};
    handler.sa_sigaction = OnFatalSignal;
    // `SA_ONSTACK` uses the thread's alternate stack, if it has one, so that even a stack overflow
    // can be recorded.
    handler.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &handler, &fatal.earlier);

    Engine::Log::Received.Add(this, [this](Engine::LogType type, const std::string& message) {
        if (isCollecting && type >= Engine::LogType::Error) journal.Write("error", {{"message", message}});
    });
}

void JournalCrashReporter::SetCollectionEnabled(bool isEnabled) {
    isCollecting = isEnabled;
}

void JournalCrashReporter::TestCrash() {
    std::abort();
}

void JournalCrashReporter::TestNonFatalError() {
    Engine::Log::Write(Engine::LogType::Exception, "A test of the crash reporter");
}

}  // namespace Platform
