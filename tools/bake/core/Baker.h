#pragma once

#include "bake/core/Options.h"

namespace Bake {

struct Summary {
    int recipes = 0;
    /// Those that the cache did not hold.
    int baked = 0;
    int written = 0;
};

/// Bakes every recipe and publishes the result. Throws an `Error`, with nothing published, when a recipe is wrong.
Summary Run(const Options& options);

}  // namespace Bake
