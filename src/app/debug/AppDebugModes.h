#pragma once

#include <optional>
#include <string_view>

#include "app/debug/DebugValues.h"
#include "app/files/AppConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Tessavo::ApplicationUtils {

/// The per-topic debug switches. All are off outside development mode.
class AppDebugModes {
public:
    /// The first values given hold for the run. Also switches the log's output on in development mode, else off.
    explicit AppDebugModes(const DebugValues* values) {
        if (values && !debugValues) debugValues = *values;
        Engine::Log::SetEnabled(AppConstants::DevelopmentMode());
    }

    static bool APP_SETTINGS() { return IsOn(&DebugValues::AppSettings); }
    static bool APP_PLAYER_PREFS() { return IsOn(&DebugValues::AppPlayerPrefs); }
    static bool OPTIMIZATION() { return IsOn(&DebugValues::Optimization); }
    static bool COMMON() { return IsOn(&DebugValues::Common); }
    static bool SINGLETON() { return IsOn(&DebugValues::Singleton); }
    static bool GAMEDATA() { return IsOn(&DebugValues::GameData); }
    static bool LEADERBOARD() { return IsOn(&DebugValues::Leaderboard); }
    static bool ADVERTISEMENTS() { return IsOn(&DebugValues::Advertisments); }
    static bool ACHIEVEMENTS() { return IsOn(&DebugValues::Achievments); }
    static bool ANALYTICS_SENDERS() { return IsOn(&DebugValues::AnalyticSenders); }
    static bool ANALYTIC() { return IsOn(&DebugValues::Analytic); }
    static bool PUSH_NOTIFICATIONS() { return IsOn(&DebugValues::PushNotifiaction); }
    static bool REQUESTS() { return IsOn(&DebugValues::Requests); }
    static bool REQUEST_QUEUE() { return IsOn(&DebugValues::RequestsQueue); }
    static bool CONNECTION_MANAGER() { return IsOn(&DebugValues::ConnectionManager); }
    static bool BUNDLES() { return IsOn(&DebugValues::Bundles); }
    static bool BUNDLES_MIRROR_LOADING() { return IsOn(&DebugValues::BundlesMirrorLoading); }
    static bool GUI() { return IsOn(&DebugValues::Gui); }
    static bool SOUNDS() { return IsOn(&DebugValues::Sounds); }
    static bool LOCALIZATION() { return IsOn(&DebugValues::Localization); }
    static bool SPLASH_LOADING() { return IsOn(&DebugValues::SplashLoading); }
    static bool PLAYERS() { return IsOn(&DebugValues::Players); }
    static bool FACEBOOK() { return IsOn(&DebugValues::FB); }
    static bool GAMECENTER() { return IsOn(&DebugValues::Gamecenter); }

private:
    static bool IsOn(bool DebugValues::*flag) {
        return AppConstants::DevelopmentMode() && debugValues && *debugValues.*flag;
    }

    static inline std::optional<DebugValues> debugValues;
};

struct ColorString {
    /// The log is plain text, so the colour goes unused.
    static std::string Paint(Engine::Color, std::string_view header, std::string_view message) {
        return fmt::format("{0} : {1}", header, message);
    }
};

/// Writes debug lines under one switch, and formats nothing while it is off:
///
///     constexpr DebugTopic LOG{AppDebugModes::BUNDLES, "BundlesManager"};
///     LOG("opened {}", name);
struct DebugTopic {
    bool (*isOn)();
    std::string_view title;  ///< Empty for bare messages.

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (!isOn()) return;
        const std::string message = fmt::format(format, std::forward<Args>(args)...);
        Engine::Log::Write(Engine::LogType::Info,
                           title.empty() ? message : ColorString::Paint(Engine::WHITE, title, message));
    }

    /// The same switch under another title.
    constexpr DebugTopic As(std::string_view otherTitle) const { return {isOn, otherTitle}; }
};

}  // namespace Tessavo::ApplicationUtils
