/*
 * Builds the device in two stages: the constructor puts in parts that need no configuration, and
 * `Connect` replaces or adds those that are made from one. `Disconnect` drops three of them and
 * leaves the others in place.
 */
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

// `permissions` gets the device while it is still being built: the members declared after it, from
// `gallery` on, do not exist yet, so its constructor must not touch them.
Device::Device()
    : preferences(std::make_shared<KeyValueStore>()),
      secureStore(std::make_shared<KeyValueStore>()),
      opener(std::make_shared<ProgramOpener>("", std::vector<std::string>())),
      reachability(std::make_shared<SwitchedReachability>()),
      vibration(std::make_shared<NoVibration>()),
      permissions(std::make_shared<SheetPermissions>(*this)) {}

Device::~Device() = default;

void Device::Connect(DeviceConfig newConfig) {
    // Stored first, because all the lines below read the member and `newConfig` has been moved
    // from.
    config = std::move(newConfig);
    opener = std::make_shared<ProgramOpener>(config.opener, config.ownFolders);
    gallery = MakeFolderGallery(config.picturesDir);
    shareSheet = std::make_shared<FolderShareSheet>(*this, config.picturesDir, config.handOverDir);
    contacts = MakeVCardReader(config.contactsDir);
    telephony = std::make_shared<OpenerTelephony>(*this, config.simState);
    notifications = MakeNotificationScheduler(config.scheduler);
    // Otherwise the present object stays, including one that a test put there.
    if (config.usesRealNetworkState) {
        reachability = std::make_shared<InterfaceReachability>(Engine::Http::IsLocal(config.contentUrl));
    }
}

void Device::Disconnect() {
    // A part is destroyed here only if nobody else shares its pointer; a copy held elsewhere
    // delays the joining of its threads.
    gallery.reset();
    contacts.reset();
    notifications.reset();
}

}  // namespace Platform
