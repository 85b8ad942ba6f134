#pragma once

#include <memory>
#include <string>
#include <vector>

class NotificationsAnalyticsHandler;

namespace Tessavo::Notification {

struct LocalNotificationSettings {
    struct Notification {
        std::string name;     ///< Only a label.
        int day = 0;          ///< Days after leaving the app.
        std::string message;  ///< A term.
    };

    std::vector<Notification> Notifications;
    /// For platforms that must ask leave to notify: whether to ask unprompted, and after how many seconds.
    bool IsAutoPushRequest = true;
    float RegistrationDelay = 1;
    std::shared_ptr<NotificationsAnalyticsHandler> AnalyticsHandler;
};

}  // namespace Tessavo::Notification
