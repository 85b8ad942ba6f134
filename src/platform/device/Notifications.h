#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Platform {

struct LocalNotification {
    int id = 0;
    int64_t delayMilliseconds = 0;
    std::string title;
    std::string text;
    std::string ticker;
    Engine::Color color = Engine::BLACK;
    bool hasSound = true;
    std::string soundName;  ///< Empty for the default sound.
    bool hasVibration = true;
    bool hasLights = true;
    std::string bigIcon;
    std::string smallIcon;
    std::string package;
    std::string channel;
};

/// Shows notifications later, whether or not the app still runs. Calls return at once and take effect in order.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    virtual void ClearShown() = 0;
    /// Replaces the pending notification that has the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

/// Names the scheduler that uses the user's systemd timers.
inline constexpr const char* SYSTEMD_SCHEDULER = "systemd-run";

/// `SYSTEMD_SCHEDULER`, or a program that understands `schedule ID MILLISECONDS TITLE TEXT`, `cancel ID` and `clear`.
/// With no program, nothing is scheduled. Destruction waits for the queued work.
std::shared_ptr<INotificationScheduler> MakeNotificationScheduler(const std::string& program);

}  // namespace Platform
