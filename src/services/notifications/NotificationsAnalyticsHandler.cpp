/*
 * Waits, once armed, for the app to resume, then sends the permission event, stores that it was
 * sent, and unsubscribes. The stored flag still prevents a second report if the handler is armed
 * again.
 */
#include "services/notifications/NotificationsAnalyticsHandler.h"

#include <utility>

#include "app/lifecycle/AppManager.h"
#include "app/preferences/AppPlayerPrefs.h"

using Tessavo::ApplicationUtils::AppPlayerPrefs;

namespace {

constexpr const char* IS_PERMISSION_RESULT_SENT = "is_permission_result_sent";

}  // namespace

bool NotificationsAnalyticsHandler::IsPermissionResultSent() {
    return AppPlayerPrefs::GetBool(IS_PERMISSION_RESULT_SENT);
}

void NotificationsAnalyticsHandler::EnableTrackUserPermissionRequest() {
    // A second call while armed returns here, so the pause handler is added once.
    if (std::exchange(isSubscribed, true)) return;
    AppManager::OnApplicationPauseEvent.Add(this, &NotificationsAnalyticsHandler::OnApplicationPause);
}

void NotificationsAnalyticsHandler::Dispose() {
    isSubscribed = false;
    AppManager::OnApplicationPauseEvent.Remove(this);
}

void NotificationsAnalyticsHandler::OnApplicationPause(bool isPaused) {
    // Going into the background is ignored; the resume that follows does the work.
    if (isPaused || IsPermissionResultSent()) return;
    isUserAgreed->Value = "FALSE";
    userPermissionReusltEvent->SendEvent();
    AppPlayerPrefs::SetBool(IS_PERMISSION_RESULT_SENT, true);
    Dispose();
}
