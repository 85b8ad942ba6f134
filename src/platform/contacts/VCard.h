#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct Contact {
    std::string name;
    std::vector<std::string> phoneNumbers;

    bool operator==(const Contact&) const = default;
};

/// The contacts in a vCard file of version 2.1 to 4.0. A card that is never closed is skipped.
std::vector<Contact> ParseVCards(std::string_view file);

}  // namespace Platform
