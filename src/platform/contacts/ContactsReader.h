#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "platform/contacts/VCard.h"

namespace Platform {

class IContactsReader {
public:
    virtual ~IContactsReader() = default;

    /// Answers later, on the main thread, through one of the two. The list is handed over, as it may be long.
    virtual void LoadContactList(Engine::Callback<std::vector<Contact>> done,
                                 Engine::Callback<const std::string&> failed) = 0;

    /// Where it looks, in words for someone whose list is empty. May be empty.
    virtual std::string Location() const = 0;
};

/// Reads the vCard files in a folder and the folders below it, and sorts by name. A missing folder has no contacts.
std::shared_ptr<IContactsReader> MakeVCardReader(std::string folder);

}  // namespace Platform
