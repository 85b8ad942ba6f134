#pragma once

#include "app/scheduler/Scheduler.h"
#include "services/notifications/IRemoteNotificationController.h"
#include "services/notifications/LocalNotificationSettings.h"

namespace Tessavo::Notification {

/// The controller for phones that must register before they notify. It only logs, and no installer binds it.
class RemoteNotificationController final : public Engine::Tracked,
                                           public AppModule::Tessavo::Notification::IRemoteNotificationController {
public:
    RemoteNotificationController(LocalNotificationSettings settings, ApplicationUtils::Scheduler& scheduler);

    void RegisterForNotifications() override;
    void ResetOnLaunchNotifications() override {}
    void SetUpComeBackNotifications() override;

private:
    LocalNotificationSettings settings;
};

}  // namespace Tessavo::Notification
