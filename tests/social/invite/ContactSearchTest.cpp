/*
 * Checks the contact index twice over: against listed results, and against the plain rule that a
 * contact matches when its name or its number contains the text in any case. Index takes the
 * records, and Find returns their positions in list order.
 */
#include "social/invite/ContactSearch.h"

#include <gmock/gmock.h>

#include "app/values/Extension.h"

using Tessavo::ApplicationUtils::Extension::ContainsAnyCaseInvariant;
using testing::ElementsAreArray;

namespace {

TEST(ContactSearch, FindsEachContactOnceInListOrderByItsNameOrItsNumberInAnyCase) {
    // Holds an accented name in both cases, the same contact twice, a Kelvin sign in place of a K,
    // and a byte that is not valid UTF-8.
    const std::vector<ContactsDTO> records = {
        {"Zo\xC3\xAB Smith", "+44 555 0101"}, {"ZO\xC3\x8B ", "5550"}, {"Ann Smith", "555"},
        {"\xE2\x84\xAAim ", "0101"},          {"Ann Smith", "555"},    {"bad \xFF byte", "7"}};
    ContactSearch search;
    search.Index(records);
    // A match must lie within one field: "h5" would join "Smith" to "555", and "5550" must not run
    // on from one contact's number into another's. Spaces count, so a number with one added at its
    // end finds nothing.
    const std::pair<const char*, std::vector<int>> cases[] = {{"", {0, 1, 2, 3, 4, 5}},
                                                              {"zo\xC3\xAB", {0, 1}},
                                                              {"\xC3\x8B", {0, 1}},
                                                              {"smith", {0, 2, 4}},
                                                              {"h5", {}},
                                                              {"h 5", {}},
                                                              {" 555", {0}},
                                                              {"kim", {3}},
                                                              {"5550", {1}},
                                                              {"\xFF", {5}},
                                                              {"0101", {0, 3}},
                                                              {"+44 555 0101 ", {}}};
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT(search.Find(text), ElementsAreArray(expected)) << text;
        for (int i = 0; i < int(records.size()); ++i) {
            const bool isFound = std::ranges::count(expected, i) > 0;
            // Empty text matches everyone, so it is settled before the rule is asked.
            EXPECT_EQ(isFound, !*text || ContainsAnyCaseInvariant(records[i].name, text) ||
                                   ContainsAnyCaseInvariant(records[i].number, text))
                << "the rule for one contact, " << i << ", " << text;
        }
    }
    // Indexing again replaces the old records, so even the empty search finds none.
    search.Index({});
    EXPECT_TRUE(search.Find("").empty());
}

}  // namespace
