#include "app/debug/LoggError.h"

#include <execinfo.h>
#include <fmt/chrono.h>

#include <algorithm>
#include <filesystem>

#include "app/files/AppFilesManager.h"
#include "engine/core/Time.h"
#include "engine/di/Scenes.h"
#include "platform/analytics/PlainFile.h"
#include "platform/storage/Files.h"

namespace Tessavo::ApplicationUtils {
namespace {

using Engine::Log;
using Engine::LogType;

constexpr size_t MAX_EARLY_BYTES = 64 << 10;
/// Of the previous run's errors, the newest are kept.
constexpr size_t MAX_BACKUP_BYTES = 16 * Platform::Files::MiB;
constexpr int MAX_STACK_FRAMES = 16;
/// As an analytics journal: when the run's errors outgrow it, the newer half of them is kept.
constexpr size_t MAX_LOG_BYTES = 256 << 10;

struct EarlyErrors : Engine::Tracked {
    std::string lines;
};
std::unique_ptr<EarlyErrors> early;

bool IsError(LogType type) {
    return type == LogType::Error || type == LogType::Exception;
}

std::string StackTrace() {
    void* frames[MAX_STACK_FRAMES];
    const int count = backtrace(frames, MAX_STACK_FRAMES);
    const std::unique_ptr<char*[], void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string trace;
    for (int i = 0; symbols && i < count; ++i) {
        const std::string_view symbol = symbols[i];
        const std::string_view place = symbol.substr(symbol.rfind('/') + 1);
        trace += fmt::format("{}{}", i ? " < " : "", place.substr(0, place.find(" [")));
    }
    return trace;
}

std::string Line(LogType type, std::string message) {
    std::ranges::replace(message, '\n', ' ');
    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(Engine::Time::WallClock()));
    return fmt::format("***{0}*** Log at: {1:%F %T} || description: {2} || stack trace: {3}\n",
                       type == LogType::Error ? "Error" : "Exception", now, message, StackTrace());
}

}  // namespace

void LoggError::CollectEarlyErrors() {
    early = std::make_unique<EarlyErrors>();
    Log::Received.Add(early.get(), [](LogType type, const std::string& message) {
        if (IsError(type) && early->lines.size() < MAX_EARLY_BYTES) early->lines += Line(type, message);
    });
}

LoggError::~LoggError() {
    if (!folder.empty()) Write("");  // A run with no errors leaves the file empty.
}

void LoggError::Awake() {
    folder = AppFilesManager::RootPath() + "/Log";
    std::error_code noLogThen;
    std::filesystem::create_directories(folder, noLogThen);
    if (const auto previous = Platform::PlainFile::ReadEnd(folder, FILE_NAME, MAX_BACKUP_BYTES);
        previous && !previous->empty()) {
        if (const auto kept = Platform::Files::Replace(folder + '/' + FILE_NAME_BACKUP, *previous + '\n'); !kept) {
            Log::Error("{}", kept.Error());
        }
    }
    if (const auto collected = std::move(early); collected && !collected->lines.empty()) Write(collected->lines);

    // Listens to the last, since saving at exit may fail after every component has been disabled.
    Log::Received.Add(this, [this](LogType type, const std::string& message) {
        if (Enabled() && IsError(type)) Write(Line(type, message));
    });
}

void LoggError::Start() {
    Engine::Scenes::KeepAcrossScenes(Object());
}

/// Opened on the first need, emptied, and appended to line by line: a crash keeps every line written before it.
void LoggError::Write(const std::string& lines) {
    if (!writer && !hasFailed) {
        auto opened = Platform::PlainFile::OpenToAppend(folder, FILE_NAME, true);
        hasFailed = !opened;
        // Not logged, as that would come back here.
        if (opened) writer.emplace(std::move(*opened));
    }
    if (!writer) return;
    if (writtenBytes + lines.size() > MAX_LOG_BYTES) KeepNewerHalf();
    if (!writer) return;
    if (Platform::PlainFile::Append(*writer, lines)) writtenBytes += lines.size();
}

void LoggError::KeepNewerHalf() {
    writer.reset();
    const auto end = Platform::PlainFile::ReadEnd(folder, FILE_NAME, MAX_LOG_BYTES / 2);
    const size_t firstWhole = end ? end->find('\n') : std::string::npos;
    const std::string kept = firstWhole == std::string::npos ? "" : end->substr(firstWhole + 1);
    auto replaced = Platform::Files::Replace(folder + '/' + FILE_NAME, kept);
    auto opened = replaced ? Platform::PlainFile::OpenToAppend(folder, FILE_NAME, false) : replaced.AsFailure();
    hasFailed = !opened;
    if (opened) writer.emplace(std::move(*opened));
    writtenBytes = kept.size();
}

}  // namespace Tessavo::ApplicationUtils
