#pragma once

#include "bake/core/Generator.h"
#include "bake/sound/Gesture.h"

namespace Bake::Sound {

/// One of the ways in which a material makes sound. Its level does not matter: the bank's recipe sets that.
using Voice = Generator<Signal(const Recipe& recipe, const Gesture& gesture, Dice& dice)>;

inline constexpr Range HERTZ{20, 18000};
inline constexpr Range PER_SECOND{0.1f, 20000};

}  // namespace Bake::Sound
