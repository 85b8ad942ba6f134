#pragma once

namespace AppModule::Tessavo::Notification {

/// Absent from the container when local notifications are switched off.
class IRemoteNotificationController {
public:
    virtual ~IRemoteNotificationController() = default;

    virtual void RegisterForNotifications() = 0;
    virtual void ResetOnLaunchNotifications() = 0;
    virtual void SetUpComeBackNotifications() = 0;
};

}  // namespace AppModule::Tessavo::Notification
