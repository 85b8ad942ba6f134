/*
 * Feeds small vCard files, whole and malformed, to ParseVCards and compares the contacts that come
 * out, in order, with those expected.
 */
#include "platform/contacts/VCard.h"

#include <gtest/gtest.h>

using Platform::Contact;

TEST(VCard, ReadsNamesAndNumbersOfEachVersionAndSkipsWhatIsMalformed) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<Contact> contacts;
    };
    const auto card = [](const std::string& lines) { return "BEGIN:VCARD\r\n" + lines + "\r\nEND:VCARD\r\n"; };
    // The first case joins "M=C3=BC=" with the next line to "Müller" and puts the given name
    // before the family name. In the folded one, the line break and one space vanish, so "A" and
    // "nn" become "Ann", and the formatted name wins over the N line.
    const Case cases[] = {
        {"2.1, quoted and broken over lines",
         card("N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BC=\r\nller;J=C3=BCrgen\r\nTEL;CELL:+49 170 1"),
         {{"Jürgen Müller", {"+49 170 1"}}}},
        {"2.1 in Latin-1", card("FN;CHARSET=ISO-8859-1:Zo\xEB\r\nTEL:1"), {{"Zoë", {"1"}}}},
        {"3.0, folded, escaped and grouped",
         "\xEF\xBB\xBF" + card("N:Lee;Ann\nfn:Lee\\, A\n nn\nitem1.TEL;TYPE=HOME:(555) 010-1\nTEL:2"),
         {{"Lee, Ann", {"(555) 010-1", "2"}}}},
        {"4.0 with an address", card("FN:Bo\r\nTEL;VALUE=uri;X=\"a:b\":tel:+1-555;ext=9"), {{"Bo", {"+1-555"}}}},
        {"numbers that are none", card("FN:Cy\r\nTEL:#TestedValue\r\nTEL:purple_slime2"), {{"Cy", {"2"}}}},
        {"cards that never end",
         "BEGIN:VCARD\nFN:Lost\n" + card("FN:Di\r\nno colon") + "BEGIN:VCARD\nFN:Cut",
         {{"Di", {}}}},
        {"no card at all", "END:VCARD\n\xFF\x01=\n:\n;", {}},
    };
    for (const auto& [what, file, contacts] : cases) EXPECT_EQ(Platform::ParseVCards(file), contacts) << what;
}
