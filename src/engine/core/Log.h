#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

/// The log. Any thread may write; listeners hear every line on the main thread, printed or not.
class Log {
public:
    static inline Event<LogType, const std::string&> Received;

    /// Whether lines are also printed on standard error.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Writes a finished line, braces and all.
    static void Write(LogType type, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace Engine
