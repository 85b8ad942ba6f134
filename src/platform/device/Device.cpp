#include "platform/device/Device.h"

#include "engine/net/Http.h"
#include "platform/contacts/ContactsReader.h"
#include "platform/contacts/Telephony.h"
#include "platform/device/Notifications.h"
#include "platform/device/Opener.h"
#include "platform/device/Reachability.h"
#include "platform/device/Vibration.h"
#include "platform/gallery/Gallery.h"
#include "platform/permissions/Permissions.h"
#include "platform/sharing/ShareSheet.h"
#include "platform/storage/KeyValueStore.h"

namespace Platform {

DeviceConfig Device::config;
std::shared_ptr<KeyValueStore> Device::preferences = std::make_shared<KeyValueStore>();
std::shared_ptr<KeyValueStore> Device::secureStore = std::make_shared<KeyValueStore>();
std::shared_ptr<IOpener> Device::opener = std::make_shared<ProgramOpener>("", std::vector<std::string>());
std::shared_ptr<IReachability> Device::reachability = std::make_shared<SwitchedReachability>();
std::shared_ptr<IVibration> Device::vibration = std::make_shared<NoVibration>();
std::shared_ptr<IPermissions> Device::permissions = std::make_shared<SheetPermissions>();
std::shared_ptr<IGallery> Device::gallery;
std::shared_ptr<IShareSheet> Device::shareSheet;
std::shared_ptr<IContactsReader> Device::contacts;
std::shared_ptr<ITelephony> Device::telephony;
std::shared_ptr<INotificationScheduler> Device::notifications;

void Device::Connect(DeviceConfig newConfig) {
    config = std::move(newConfig);
    opener = std::make_shared<ProgramOpener>(config.opener, config.ownFolders);
    gallery = MakeFolderGallery(config.picturesDir);
    shareSheet = std::make_shared<FolderShareSheet>(config.picturesDir, config.handOverDir);
    contacts = MakeVCardReader(config.contactsDir);
    telephony = std::make_shared<OpenerTelephony>(config.simState);
    notifications = MakeNotificationScheduler(config.scheduler);
    if (config.usesRealNetworkState) {
        reachability = std::make_shared<InterfaceReachability>(Engine::Http::IsLocal(config.contentUrl));
    }
}

void Device::Disconnect() {
    gallery.reset();
    contacts.reset();
    notifications.reset();
}

}  // namespace Platform
