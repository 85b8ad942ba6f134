/*
 * Handles access to contacts on two routes. On one, permissions are checked or requested and the
 * device's reader delivers its contacts to a callback; on the other, JSON text is parsed into a
 * response. Both raise OnContactsReadFinished with records of the same base type. Requests and
 * reads report through events, while GetAuthorizationStatus answers at once.
 */
#include "social/contacts/AddressBookController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/debug/AppDebugModes.h"
#include "platform/contacts/ContactsReader.h"

using Engine::Owner;
using Platform::IPermissions;
using Platform::Permission;

namespace {

constexpr Tessavo::ApplicationUtils::DebugTopic LOG{Tessavo::ApplicationUtils::AppDebugModes::COMMON};

constexpr const char* kContactsListKey = "contacts-list";
constexpr const char* kAuthStatusKey = "auth-status";
// The order matters: the callback pairs the answer at index i with the permission at index i.
constexpr const char* PERMISSIONS[] = {IPermissions::READ_CONTACTS, IPermissions::READ_PHONE_STATE};

const char* NameOf(Permission answer) {
    // Indexed by the enum's number, so the order must follow Permission.
    static constexpr const char* NAMES[] = {"Denied", "Granted", "ShouldAsk"};
    return NAMES[int(answer)];
}

}  // namespace

const char* NameOf(ABAuthorizationStatus status) {
    static constexpr const char* NAMES[] = {"NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED"};
    return NAMES[int(status)];
}

ABAuthorizationStatus AddressBookController::GetAuthorizationStatus(IPermissions& permissions) {
    const Permission contacts = permissions.Check(IPermissions::READ_CONTACTS);
    const Permission phone = permissions.Check(IPermissions::READ_PHONE_STATE);
    LOG("readContact = {0}, readPhones = {1}", NameOf(contacts), NameOf(phone));
    // A refusal of either outweighs the other: ShouldAsk with Denied gives DENIED, while Granted
    // with ShouldAsk falls through to NOT_DETERMINED.
    if (contacts == Permission::Denied || phone == Permission::Denied) return ABAuthorizationStatus::DENIED;
    if (contacts == Permission::Granted && phone == Permission::Granted) return ABAuthorizationStatus::AUTHORIZED;
    return ABAuthorizationStatus::NOT_DETERMINED;
}

void AddressBookController::RequestAccess(IPermissions& permissions) {
    permissions.Request({std::begin(PERMISSIONS), std::end(PERMISSIONS)},
                        {Owner::Forever(), AndroidPermissionRequestCallback});
}

void AddressBookController::ReadContacts(Platform::IContactsReader& contacts) {
    contacts.LoadContactList({Owner::Forever(), ABReadContactsFromAndroidFinished},
                             {Owner::Forever(), ABReadContactsFromAndroidFinishedFail});
}

void AddressBookController::AndroidPermissionRequestCallback(const std::vector<Permission>& answers) {
    for (size_t i = 0; i < answers.size(); ++i) {
        LOG("AndroidPermissionRequestCallback: permission = {0}, status = {1}", PERMISSIONS[i], NameOf(answers[i]));
    }
    // One answer short of all counts as a refusal: Granted and ShouldAsk make 1 of 2, and false is
    // raised.
    OnPermissionRequestResultReceived.Raise(std::ranges::count(answers, Permission::Granted) == std::ssize(answers));
}

void AddressBookController::ABReadContactsFromAndroidFinished(std::vector<Platform::Contact> contacts) {
    auto records = std::make_shared<std::vector<AddressBookContact>>();
    records->reserve(contacts.size());
    // Stored as the base type; the subclass adds no fields, so slicing loses nothing.
    for (Platform::Contact& contact : contacts) records->push_back(AndroidAddressBookContact(std::move(contact)));
    // Kept before the event is raised, so a listener that looks at the last list finds this one.
    // The local pointer holds the list alive while listeners run, even if another read replaces
    // the member.
    lastReadContacts = records;
    OnContactsReadFinished.Raise(*records);
}

void AddressBookController::ABReadContactsFromAndroidFinishedFail(const std::string& message) {
    Engine::Log::Error("AndroidPermissionRequestCallbackFail: {}", message);
}

void AddressBookController::ABReadContactsFinished(std::string_view data) {
    const auto dictionary = Engine::ParseJson(data);
    // Text that does not parse still raises the event, with the contacts of a default response.
    OnContactsReadFinished.Raise((dictionary ? ParseReadContactsResponseData(*dictionary) : Response()).contacts);
}

AddressBookController::Response AddressBookController::ParseReadContactsResponseData(const Engine::Json& dictionary) {
    Response response;
    // A contacts list is taken as proof of access, so the status member is looked at only when
    // there is no list.
    if (dictionary.contains(kContactsListKey)) {
        response.status = ABAuthorizationStatus::AUTHORIZED;
        for (const auto& item : dictionary.at(kContactsListKey))
            response.contacts.push_back(iOSAddressBookContact(item));
    } else if (const auto status = dictionary.find(kAuthStatusKey); status != dictionary.end()) {
        // Negative, fractional and non-numeric values fail the first test, and a number above
        // AUTHORIZED fails the second; the status then keeps its default.
        const bool isKnown = status->is_number_unsigned() && *status <= int(ABAuthorizationStatus::AUTHORIZED);
        if (isKnown) response.status = ABAuthorizationStatus(status->get<int>());
    }
    return response;
}
