#include "social/invite/ContactSearch.h"

#include <algorithm>
#include <numeric>

#include "app/values/Extension.h"

namespace {

using Tessavo::ApplicationUtils::Extension::AppendLowerInvariant;

/// No text that can be sought holds it, so no match runs from a name into its number.
constexpr char SEPARATOR = '\0';

}  // namespace

void ContactSearch::Index(const std::vector<ContactsDTO>& records) {
    lowered.clear();
    ends.clear();
    ends.reserve(records.size());
    for (const ContactsDTO& record : records) {
        AppendLowerInvariant(lowered, record.name);
        lowered += SEPARATOR;
        AppendLowerInvariant(lowered, record.number);
        lowered += SEPARATOR;
        ends.push_back(lowered.size());
    }
}

std::vector<int> ContactSearch::Find(std::string_view text) const {
    std::vector<int> found;
    if (text.empty()) {
        found.resize(ends.size());
        std::iota(found.begin(), found.end(), 0);
        return found;
    }
    std::string sought;
    AppendLowerInvariant(sought, text);
    if (sought.find(SEPARATOR) != sought.npos) return found;
    for (size_t at = lowered.find(sought); at != lowered.npos; at = lowered.find(sought, at)) {
        const auto record = std::upper_bound(ends.begin(), ends.end(), at);
        found.push_back(int(record - ends.begin()));
        at = *record;  // Once is enough for a record.
    }
    return found;
}
