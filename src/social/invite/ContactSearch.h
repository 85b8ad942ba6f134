#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "social/invite/ScrollContactsView.h"

/// The names and numbers of a contact list, lowered once into one text, so that a search is a single pass over it
/// however long the list. One thread at a time.
class ContactSearch {
public:
    void Index(const std::vector<ContactsDTO>& records);
    /// The positions of the records whose name or number holds the text in any case, in list order; all for none.
    std::vector<int> Find(std::string_view text) const;

private:
    std::string lowered;       ///< Each record's name and number, each followed by a separator.
    std::vector<size_t> ends;  ///< Where each record's part of `lowered` ends.
};
