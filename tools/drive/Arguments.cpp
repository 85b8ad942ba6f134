/*
 * Reads a command's arguments word by word from a view that shrinks from the left and stays
 * trimmed at both ends, so it is empty exactly when no word is left.
 */
#include "drive/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // On an empty text the search gives npos, and adding 1 wraps to 0, so the result is empty too.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

template <class T>
T Parse(const std::string& word, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The string ends in a null, which end reaches only if the whole word was read: 12x is
    // refused. A NaN fails both comparisons.
    if (error == std::errc() && !*end && value >= min && value <= max) return value;
    throw CommandError(fmt::format("expected a number from {} to {}, not \"{}\"", min, max, word));
}

}  // namespace

// Keeps a view, so the text has to outlive this object.
Arguments::Arguments(std::string_view text) : rest(Trimmed(text)) {}

std::string Arguments::Word() {
    if (Empty()) throw CommandError("an argument is missing");
    const std::string word(rest.substr(0, rest.find_first_of(BLANKS)));
    rest = Trimmed(rest.substr(word.size()));
    return word;
}

std::string Arguments::Rest() {
    if (Empty()) throw CommandError("an argument is missing");
    return std::string(std::exchange(rest, {}));
}

int64_t Arguments::Integer(int64_t min, int64_t max) {
    return Parse(Word(), min, max);
}

float Arguments::Number(float min, float max) {
    return Parse(Word(), min, max);
}

bool Arguments::OnOrOff() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw CommandError("expected on or off, not \"" + word + "\"");
    return word == "on";
}
