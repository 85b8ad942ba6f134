#pragma once

#include "engine/core/Lifetime.h"
#include "services/notifications/IRemoteNotificationController.h"
#include "services/notifications/LocalNotificationSettings.h"

namespace Platform {
class INotificationScheduler;
}

/// Invites the user back while they are away: losing focus schedules the series, and gaining it cancels them.
/// A notification's id is its place in the list, from 1, so a new series replaces the last.
class AndroidRemoteNotificationController final
    : public Engine::Tracked,
      public AppModule::Tessavo::Notification::IRemoteNotificationController {
public:
    AndroidRemoteNotificationController(Tessavo::Notification::LocalNotificationSettings settings,
                                        std::shared_ptr<Platform::INotificationScheduler> scheduler);

    void Dispose();

    void RegisterForNotifications() override;
    void ResetOnLaunchNotifications() override;
    void SetUpComeBackNotifications() override;

private:
    Tessavo::Notification::LocalNotificationSettings settings;
    std::shared_ptr<Platform::INotificationScheduler> scheduler;
};
