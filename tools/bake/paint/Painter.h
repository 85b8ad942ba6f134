#pragma once

#include "bake/core/Generator.h"
#include "bake/paint/Image.h"

namespace Bake {

/// Paints the pictures whose "painter" is its name.
using Painter = Generator<Image(const Recipe& recipe, ivec2 size)>;

constexpr Range FRACTION{0, 1};
constexpr Range DEGREES{-360, 360};

/// Paints a picture's recipe, with its "blur", "mirror", "hue" and "opacity".
Image Paint(const Recipe& recipe, ivec2 size);

/// The recipe's "seed".
int SeedOf(const Recipe& recipe);

/// A width and height in pixels.
ivec2 SizeOf(const Recipe& size, std::optional<vec2> fallback = {});

}  // namespace Bake
