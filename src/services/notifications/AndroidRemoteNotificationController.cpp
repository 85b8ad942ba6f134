/*
 * Subscribes to focus changes in the constructor and answers them through the scheduler until
 * Dispose unsubscribes. Cancelling relies on the settings list keeping its size, since it rebuilds
 * the ids from the count alone. The texts are translated when they are scheduled, so a later
 * change of language does not reach a series already handed over.
 */
#include "services/notifications/AndroidRemoteNotificationController.h"

#include "app/debug/AppDebugModes.h"
#include "app/lifecycle/AppManager.h"
#include "engine/text/Localization.h"
#include "platform/device/Notifications.h"

using namespace Tessavo::ApplicationUtils;

namespace {

// A 64-bit value, so that multiplying it by the int day count is done in 64 bits: 25 days make
// 2,160,000,000, more than a 32-bit int holds.
constexpr int64_t MILLISECONDS_PER_DAY = 86'400'000;
constexpr const char* ICON = "iconround";

}  // namespace

AndroidRemoteNotificationController::AndroidRemoteNotificationController(
    Tessavo::Notification::LocalNotificationSettings settings,
    std::shared_ptr<Platform::INotificationScheduler> scheduler)
    : settings(std::move(settings)), scheduler(std::move(scheduler)) {
    AppManager::OnApplicationChangeFocusEvent.Add(
        this, [this](bool hasFocus) { hasFocus ? ResetOnLaunchNotifications() : SetUpComeBackNotifications(); });
    // The member is meant here, since the parameter of the same name has been moved from and is
    // empty.
    this->scheduler->ClearShown();
}

void AndroidRemoteNotificationController::Dispose() {
    AppManager::OnApplicationChangeFocusEvent.Remove(this);
}

void AndroidRemoteNotificationController::RegisterForNotifications() {
    constexpr DebugTopic LOG{AppDebugModes::PUSH_NOTIFICATIONS, "AndroidRemoteNotificationController"};
    LOG("Register for remote notifications...");
}

void AndroidRemoteNotificationController::ResetOnLaunchNotifications() {
    for (int id = 1; id <= int(settings.Notifications.size()); ++id) scheduler->Cancel(id);
}

void AndroidRemoteNotificationController::SetUpComeBackNotifications() {
    int id = 0;
    for (const auto& entry : settings.Notifications) {
        const std::string text = Engine::Localization::Translate(entry.message);
        scheduler->Schedule({.id = ++id,
                             .delayMilliseconds = entry.day * MILLISECONDS_PER_DAY,
                             .title = AppConstants::PRODUCT_NAME,
                             .text = text,
                             .ticker = text,
                             .bigIcon = ICON,
                             .smallIcon = ICON,
                             .package = AppConstants::PACKAGE_ID,
                             .channel = "default"});
    }
}
