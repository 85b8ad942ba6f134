#include "platform/device/Device.h"

#include "engine/net/Http.h"
#include "platform/device/Notifications.h"
#include "platform/device/Opener.h"
#include "platform/device/Reachability.h"
#include "platform/device/Vibration.h"
#include "platform/storage/KeyValueStore.h"

namespace Platform {

DeviceConfig Device::config;
std::shared_ptr<KeyValueStore> Device::preferences = std::make_shared<KeyValueStore>();
std::shared_ptr<KeyValueStore> Device::secureStore = std::make_shared<KeyValueStore>();
std::shared_ptr<IOpener> Device::opener = std::make_shared<ProgramOpener>("", std::vector<std::string>());
std::shared_ptr<IReachability> Device::reachability = std::make_shared<SwitchedReachability>();
std::shared_ptr<IVibration> Device::vibration = std::make_shared<NoVibration>();
std::shared_ptr<INotificationScheduler> Device::notifications;

void Device::Connect(DeviceConfig newConfig) {
    config = std::move(newConfig);
    opener = std::make_shared<ProgramOpener>(config.opener, config.ownFolders);
    notifications = MakeNotificationScheduler(config.scheduler);
    if (config.usesRealNetworkState) {
        reachability = std::make_shared<InterfaceReachability>(Engine::Http::IsLocal(config.contentUrl));
    }
}

void Device::Disconnect() {
    notifications.reset();
}

}  // namespace Platform
