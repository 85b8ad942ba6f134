#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Platform {
struct Contact;
}

/// A person in the address book. The subclasses only fill it, so it is kept by value.
struct AddressBookContact {
    std::string firstName;
    std::string lastName;
    std::vector<std::string> phoneNumberList;
    std::vector<std::string> emailIDList;

    std::string FirstPhoneNumber() const { return phoneNumberList.empty() ? "" : phoneNumberList.front(); }
    std::string ToString() const;
};

/// From the device's contacts reader, which gives the whole name as one.
struct AndroidAddressBookContact : AddressBookContact {
    explicit AndroidAddressBookContact(Platform::Contact contact);
};

struct AddressBookContactVidnet : AddressBookContact {
    AddressBookContactVidnet(std::string firstName, std::string lastName, std::string phoneNumber)
        : AddressBookContact{std::move(firstName), std::move(lastName), {std::move(phoneNumber)}} {}
};

/// From the other phone platform's dictionary. A member that is missing or of another type stays empty.
struct iOSAddressBookContact : AddressBookContact {
    explicit iOSAddressBookContact(const Engine::Json& dictionary);
};
