#pragma once

#include "bake/core/Recipe.h"

namespace Bake {

/// The deformer's settings for a recipe's "feel".
Json DeformerSettings(const Recipe& feel);

/// The fields of a trigger's settings that say how it answers a touch: its bank, equaliser and vibration.
Json TouchSettings(const Recipe& trigger);

}  // namespace Bake
