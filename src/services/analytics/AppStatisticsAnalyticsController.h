#pragma once

#include "services/analytics/AnalyticEvent.h"

/// The platform's bridge. A notification here cannot start the app.
struct AppStatisticsPluginAPI {
    static bool IsLaunchedFromRemote() { return false; }
    static bool IsLaunchedFromLocal() { return false; }
};

/// How the app came to be started.
struct AppStatistics {
    static bool IsAppLaunchedFromRemoteNotifications() { return AppStatisticsPluginAPI::IsLaunchedFromRemote(); }
    static bool IsAppLaunchedFromLocalNotifications() { return AppStatisticsPluginAPI::IsLaunchedFromLocal(); }
};

/// Reports a launch from a notification, on a platform that can tell one.
class AppStatisticsAnalyticsController {
public:
    struct Settings {
        std::shared_ptr<Tessavo::Analytics::AnalyticEvent> appLaunchedFromPushNotificationEvent;
        std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> isFromLocal;
        std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> isFromRemote;
    };

    explicit AppStatisticsAnalyticsController(Settings settings) : settings(std::move(settings)) {}

    void TrackLaunchAnalytics() const {
        const bool isLocal = AppStatistics::IsAppLaunchedFromLocalNotifications();
        const bool isRemote = AppStatistics::IsAppLaunchedFromRemoteNotifications();
        if (!isLocal && !isRemote) return;
        settings.isFromLocal->Value = isLocal ? "TRUE" : "FALSE";
        settings.isFromRemote->Value = isRemote ? "TRUE" : "FALSE";
        settings.appLaunchedFromPushNotificationEvent->SendEvent();
    }

private:
    Settings settings;
};
