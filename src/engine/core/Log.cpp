/*
 * Prints a line at once on the calling thread, then raises it to listeners on the main thread,
 * directly or through that thread's queue.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

#include "engine/core/MainThread.h"

namespace Engine {
namespace {

std::atomic<bool> printing = true;

void Announce(LogType type, const std::string& line) {
    static bool announcing = false;  // A listener that fails and logs must not hear itself.
    // A line logged by a listener is still printed but raised to nobody.
    if (std::exchange(announcing, true)) return;
    Log::Received.Raise(type, line);
    announcing = false;
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    printing = enabled;
}

bool Log::IsEnabled() {
    return printing;
}

void Log::Write(LogType type, std::string_view message) {
    static constexpr const char* PREFIXES[] = {"", "warning: ", "error: ", "error: "};
    // A posted call may outlive the caller's text, so it carries this copy.
    std::string line(message);
    if (printing) std::fprintf(stderr, "%s%s\n", PREFIXES[int(type)], line.c_str());
    if (MainThread::IsCurrent()) return Announce(type, line);
    MainThread::Post(Owner::Forever(), [type, line = std::move(line)] { Announce(type, line); });
}

}  // namespace Engine
