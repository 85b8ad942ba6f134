#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class IContactsReader;
class IGallery;
class INotificationScheduler;
class IOpener;
class IPermissions;
class IReachability;
class IShareSheet;
class ITelephony;
class IVibration;
class KeyValueStore;

/// What the device's parts are made from. An empty text means that the device lacks the thing.
struct DeviceConfig {
    std::string opener;
    std::string scheduler;
    std::string picturesDir;
    std::string contactsDir;
    std::optional<int> simState;
    std::vector<std::string> ownFolders;  ///< The files that the opener may be given lie in these.
    std::string handOverDir;              ///< Within one of those: where a shared picture waits for the opener.
    std::string contentUrl;
    bool usesRealNetworkState = false;
};

/// The way to the device: the app owns one for its run and binds it in its context. Tests and the driver may replace
/// any member. Until `Connect`, the members touch nothing outside the process and the network reads as reachable.
/// Main thread.
struct Device {
    Device();
    ~Device();
    Device(const Device&) = delete;

    DeviceConfig config;

    std::shared_ptr<KeyValueStore> preferences;
    std::shared_ptr<KeyValueStore> secureStore;
    std::shared_ptr<IOpener> opener;
    std::shared_ptr<IReachability> reachability;
    std::shared_ptr<IVibration> vibration;
    std::shared_ptr<IPermissions> permissions;

    // Empty until `Connect`.
    std::shared_ptr<IGallery> gallery;
    std::shared_ptr<IShareSheet> shareSheet;
    std::shared_ptr<IContactsReader> contacts;
    std::shared_ptr<ITelephony> telephony;
    std::shared_ptr<INotificationScheduler> notifications;

    /// Gives each member its Linux form. The two stores belong to the data folder and are left alone.
    void Connect(DeviceConfig config);
    /// Lets queued work finish, and joins the members' threads.
    void Disconnect();
};

}  // namespace Platform
