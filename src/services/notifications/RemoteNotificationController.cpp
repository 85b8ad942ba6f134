/*
 * Logs the come-back series each time focus is lost, and can log a registration a short while
 * after construction. The focus handler ignores a gain of focus, as there is no schedule to
 * cancel.
 */
#include "services/notifications/RemoteNotificationController.h"

#include <fmt/chrono.h>

#include "app/debug/AppDebugModes.h"
#include "app/lifecycle/AppManager.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"

namespace Tessavo::Notification {
namespace {

using namespace ApplicationUtils;

constexpr DebugTopic LOG{AppDebugModes::PUSH_NOTIFICATIONS, "LocalNotification"};

}  // namespace

RemoteNotificationController::RemoteNotificationController(LocalNotificationSettings settings, Scheduler& scheduler)
    : settings(std::move(settings)) {
    AppManager::OnApplicationChangeFocusEvent.Add(this, [this](bool hasFocus) {
        if (!hasFocus) SetUpComeBackNotifications();
    });
    // Read through this, because the parameter of the same name has been moved from.
    if (this->settings.IsAutoPushRequest) {
        scheduler.CallMethodWithDelay(this, &RemoteNotificationController::RegisterForNotifications,
                                      this->settings.RegistrationDelay);
    }
}

void RemoteNotificationController::RegisterForNotifications() {
    LOG("Register for remote notifications...");
}

void RemoteNotificationController::SetUpComeBackNotifications() {
    // Compares the text itself; on any other platform nothing is logged.
    if (std::string_view(AppConstants::PlatformCode()) != "IOS") return;
    for (const auto& entry : settings.Notifications) {
        // A day counts as 24 hours: for an entry with day 2, leaving the app gives a time 48 hours
        // later, which the log shows in local time.
        const auto due = std::chrono::system_clock::to_time_t(Engine::Time::WallClock() + std::chrono::days(entry.day));
        LOG("[+] Add notification: {:%F %T}, message = {}", fmt::localtime(due),
            Engine::Localization::Translate(entry.message));
    }
}

}  // namespace Tessavo::Notification
