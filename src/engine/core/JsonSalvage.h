#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Engine {

/// Where parts of a text were lost, as JSON pointers into the text's own structure: "/list/3" for the fourth entry
/// of a list, counted as the text has them, "/list/3/name" for a member. Empty when the text was whole and sound.
using LostParts = std::vector<std::string>;

/// How a string with a byte that is no UTF-8 is read.
enum class BadText {
    Lose,     ///< The string is lost, as any other broken value.
    Replace,  ///< Each such byte reads as U+FFFD, and the string is kept but counts as a lost part.
    Keep,     ///< The bytes of a value are kept as they are, as in a store that holds file names of any kind; a
              ///< member's name is lost, since no name of the app's is anything but UTF-8.
};

/// Reads what it can of a text that should be JSON but may be cut, have bytes changed or be nested past reason.
/// A broken value costs only itself: reading goes on at the next member or entry, which is found by the layout
/// that an indented writer gives (each member on a line of its own) or, in compact text, by the brackets. An object
/// or list whose end was never reached is left out where it is an entry of a list, and kept as far as it goes where
/// it is a member. A number at the very end of a cut text is left out, since its last digits may be missing.
/// Nothing is thrown; time and stack grow with the text's size and not with its nesting. `document` is null when
/// nothing could be read.
LostParts SalvageJson(std::string_view text, Json& document, BadText badText = BadText::Lose);

}  // namespace Engine
