#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Ends the command in hand; its text is the answer's "error".
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after a command's name, taken from left to right. A missing or malformed one is a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return rest.empty(); }

    std::string Word();
    /// All that is left, blanks included.
    std::string Rest();
    int64_t Integer(int64_t min, int64_t max);
    float Number(float min, float max);
    bool OnOrOff();

private:
    std::string_view rest;
};
