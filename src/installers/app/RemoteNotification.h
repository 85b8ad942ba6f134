/*
 * Binds the notification controller through a factory and offers it under its interface.
 */
#pragma once

#include "engine/di/Container.h"
#include "platform/device/Device.h"
#include "services/notifications/AndroidRemoteNotificationController.h"

namespace Tessavo::Notification {

/// Installs the come-back notifications.
struct RemoteNotification {
    LocalNotificationSettings settings;

    void InstallBindings(Engine::Container& container) const {
        // The settings are captured by value, so the factory does not need this installer to be
        // alive when it runs. The device is looked up only then, not at installation.
        const auto make = [settings = settings](Engine::Container& self) {
            return std::make_unique<AndroidRemoteNotificationController>(settings,
                                                                         self.Get<Platform::Device>().notifications);
        };
        container.Bind<AndroidRemoteNotificationController>(make)
            .As<AppModule::Tessavo::Notification::IRemoteNotificationController>();
    }
};

}  // namespace Tessavo::Notification
