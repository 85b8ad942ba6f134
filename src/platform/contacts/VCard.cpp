/*
 * Turns the text of a vCard file into contacts. ParseVCards takes one property at a time from the
 * front of the text, where Property::Take joins continued lines and undoes the encoding, and Fill
 * puts names and numbers into the card that is open. Malformed lines are skipped, not reported, so
 * one bad line does not lose the rest of the file.
 */
#include "platform/contacts/VCard.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Platform {
namespace {

constexpr size_t MAX_VALUE_BYTES = 256;
constexpr std::string_view NUMBER_CHARACTERS = "0123456789+*#()-. ";

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

// Text of nothing but spaces gives an empty string: the first step removes it all, and npos + 1 is
// 0 in the second.
std::string Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

// Shortens the text by the line and its break, so a loop over it always ends. A last line needs no
// break.
std::string_view TakeLine(std::string_view& rest) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::string FromQuotedPrintable(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // "=C3" becomes one byte. Both digits must be read, so "=4G" or a lone "=" stays as it is.
        const bool isCode =
            text[i] == '=' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        bytes += isCode ? char(byte) : text[i];
        i += isCode ? 2 : 0;
    }
    return bytes;
}

std::string FromLatin1(std::string_view text) {
    std::string utf8;
    for (const unsigned char c : text) {
        // The byte E9 becomes C3 A9: its top two bits go into the first byte and the other six
        // into the second.
        if (c >= 0x80) utf8 += char(0xC0 | c >> 6);
        utf8 += char(c >= 0x80 ? 0x80 | (c & 0x3F) : c);
    }
    return utf8;
}

struct Property {
    std::string name;  ///< In upper case, without its group.
    std::string value;

    /// Takes one property with the lines that continue it.
    static Property Take(std::string_view& rest) {
        // A line that starts with a space or a tab continues the one before, and that one
        // character is dropped.
        std::string line(TakeLine(rest));
        while (rest.starts_with(' ') || rest.starts_with('\t')) line += TakeLine(rest).substr(1);

        // A colon inside quotes belongs to a parameter, so the value starts after the first colon
        // outside them.
        size_t colon = 0;
        for (bool quoted = false; colon < line.size() && (quoted || line[colon] != ':'); ++colon)
            quoted ^= line[colon] == '"';
        // Without a colon the property has no name, and Fill ignores it.
        if (colon == line.size()) return {};
        const std::string head = Upper(std::string_view(line).substr(0, colon));
        std::string value = line.substr(colon + 1);

        // A "=" at the end of a line joins the next one to it, and this must be done before
        // decoding. The character set comes last, since the decoded bytes are the ones written in
        // it.
        if (head.find("QUOTED-PRINTABLE") != head.npos) {
            while (value.ends_with('=') && !rest.empty()) value.replace(value.size() - 1, 1, TakeLine(rest));
            value = FromQuotedPrintable(value);
        }
        if (head.find("ISO-8859-1") != head.npos || head.find("WINDOWS-1252") != head.npos) value = FromLatin1(value);
        const std::string grouped = head.substr(0, head.find(';'));
        // "ITEM1.TEL;TYPE=CELL" gives "TEL". Without a dot, npos + 1 is 0 and the whole name
        // stays.
        return {grouped.substr(grouped.find('.') + 1), value.substr(0, MAX_VALUE_BYTES)};
    }

    /// The parts between its semicolons, each unescaped and on one line. There is always one.
    std::vector<std::string> Parts() const {
        std::vector<std::string> parts(1);
        for (size_t i = 0; i < value.size(); ++i) {
            const bool escaped = value[i] == '\\' && i + 1 < value.size();
            // Steps over the backslash, so "Doe\;X;Jo" gives "Doe;X" and "Jo". A backslash at the
            // very end stands for itself.
            const char c = value[i += escaped];
            if (c == ';' && !escaped) {
                parts.emplace_back();
            } else {
                const bool breaksLine = static_cast<unsigned char>(c) < ' ' || (escaped && (c == 'n' || c == 'N'));
                parts.back() += breaksLine ? ' ' : c;
            }
        }
        for (std::string& part : parts) part = Trimmed(part);
        return parts;
    }
};

// FN wins over N in whichever order they come: it replaces a name, while N just fills an empty
// one.
void Fill(Contact& contact, const Property& property) {
    auto parts = property.Parts();
    if (property.name == "FN" && !parts[0].empty()) contact.name = parts[0];
    if (property.name == "N" && contact.name.empty()) {
        parts.resize(2);  // The family name, then the given one.
        // "Doe;Jane" gives "Jane Doe". Trimming removes the space left over when one of the two is
        // missing.
        contact.name = Trimmed(parts[1] + ' ' + parts[0]);
    }
    if (property.name == "TEL") {
        // Only what a number is written with is kept: it later serves as a key among the preferences.
        std::erase_if(parts[0], [](char c) { return NUMBER_CHARACTERS.find(c) == NUMBER_CHARACTERS.npos; });
        const std::string number = Trimmed(parts[0]);
        // Brackets and dashes alone are not a number; at least one digit is required.
        if (number.find_first_of("0123456789") != number.npos) contact.phoneNumbers.push_back(number);
    }
}

}  // namespace

std::vector<Contact> ParseVCards(std::string_view file) {
    // Left in place, the byte order mark would become part of the first property's name, and the
    // first BEGIN would go unnoticed.
    if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
    std::vector<Contact> contacts;
    std::optional<Contact> open;
    while (!file.empty()) {
        const Property property = Property::Take(file);
        if (property.name == "BEGIN") {
            // A second BEGIN starts afresh and discards a card that was not ended. One still open
            // at the end of the file is not returned either.
            open.emplace();
        } else if (open && property.name == "END") {
            contacts.push_back(std::move(*open));
            open.reset();
        } else if (open) {
            Fill(*open, property);
        }
    }
    return contacts;
}

}  // namespace Platform
