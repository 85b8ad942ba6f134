#pragma once

#include "engine/core/Event.h"
#include "platform/contacts/ContactsReader.h"
#include "platform/permissions/Permissions.h"
#include "social/contacts/AddressBookContact.h"

enum class ABAuthorizationStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

const char* NameOf(ABAuthorizationStatus status);

/// The contacts permission and the contacts themselves. Main thread.
class AddressBookController {
public:
    /// Whether everything that was asked for is granted.
    static inline Engine::Event<bool> OnPermissionRequestResultReceived;
    /// Not raised when the read fails.
    static inline Engine::Event<const std::vector<AddressBookContact>&> OnContactsReadFinished;
    /// The list of the last read, to be shared with a thread that works on it. Null before any.
    static std::shared_ptr<const std::vector<AddressBookContact>> LastReadContacts() { return lastReadContacts; }

    static ABAuthorizationStatus GetAuthorizationStatus(Platform::IPermissions& permissions);
    static void RequestAccess(Platform::IPermissions& permissions);
    static void ReadContacts(Platform::IContactsReader& contacts);

    // The other phone platform answers through these.
    struct Response {
        ABAuthorizationStatus status = ABAuthorizationStatus::NOT_DETERMINED;
        std::vector<AddressBookContact> contacts;
    };
    static void PermissionRequestCallback(bool result) { OnPermissionRequestResultReceived.Raise(result); }
    static void ABReadContactsFinished(std::string_view data);
    static Response ParseReadContactsResponseData(const Engine::Json& dictionary);

private:
    static void AndroidPermissionRequestCallback(const std::vector<Platform::Permission>& answers);
    static void ABReadContactsFromAndroidFinished(std::vector<Platform::Contact> contacts);
    static void ABReadContactsFromAndroidFinishedFail(const std::string& message);

    static inline std::shared_ptr<const std::vector<AddressBookContact>> lastReadContacts;
};

/// The other phone platform's bridge, which is inert here.
struct iOSAddressBookPluginAPI {
    static int GetAuthorizationStatus() { return 0; }
    static void RequestAccess() {}
    static void ReadContacts() {}
};
