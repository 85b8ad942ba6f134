/*
 * Builds contacts from two sources: a platform contact that is moved in, and a JSON dictionary
 * whose members are read with a type check. Both fill the same base fields, so readers need not
 * know the source.
 */
#include "social/contacts/AddressBookContact.h"

#include <nlohmann/json.hpp>

#include "app/debug/AppDebugModes.h"
#include "platform/contacts/VCard.h"

using Tessavo::ApplicationUtils::AppDebugModes;

namespace {

constexpr Tessavo::ApplicationUtils::DebugTopic LOG{AppDebugModes::COMMON};

constexpr const char* kFirstName = "first-name";
constexpr const char* kLastName = "last-name";
constexpr const char* kPhoneNumList = "phone-number-list";
constexpr const char* kEmailIDList = "emailID-list";

// On a value that is not an object, find gives end(), so such input yields an empty text too.
std::string TextAt(const Engine::Json& dictionary, const char* key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : "";
}

std::vector<std::string> TextsAt(const Engine::Json& dictionary, const char* key) {
    std::vector<std::string> texts;
    if (!dictionary.contains(key)) return texts;
    for (const Engine::Json& item : dictionary.at(key)) {
        // Items of another type are dropped: a list of "123" and the number 5 gives one text.
        if (item.is_string()) texts.push_back(item);
    }
    return texts;
}

}  // namespace

std::string AddressBookContact::ToString() const {
    return fmt::format("AddressBook Contact: FirstName = {0}, LastName = {1}", firstName, lastName);
}

// The whole name goes into firstName; lastName and emailIDList stay empty.
AndroidAddressBookContact::AndroidAddressBookContact(Platform::Contact contact)
    : AddressBookContact{.firstName = std::move(contact.name), .phoneNumberList = std::move(contact.phoneNumbers)} {
    // The check comes first so that ToString is not run when the debug mode is off.
    if (AppDebugModes::COMMON()) LOG("Create contact - \n {}", ToString());
}

iOSAddressBookContact::iOSAddressBookContact(const Engine::Json& dictionary)
    : AddressBookContact{TextAt(dictionary, kFirstName), TextAt(dictionary, kLastName),
                         TextsAt(dictionary, kPhoneNumList), TextsAt(dictionary, kEmailIDList)} {}
