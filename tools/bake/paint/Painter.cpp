#include "bake/paint/Painter.h"

namespace Bake {

Image Paint(const Recipe& recipe, ivec2 size) {
    const float blur = recipe["blur"].Number({0, 200}, 0);
    const bool isMirrored = recipe["mirror"].Flag();
    const float opacity = recipe["opacity"].Number(FRACTION, 1);
    const Image image = Blurred(Painter::Named(recipe["painter"])(recipe, size), blur);
    return Image::Of(size, [&](vec2 at) { return image[vec2(isMirrored ? size.x - at.x : at.x, at.y)] * opacity; });
}

int SeedOf(const Recipe& recipe) {
    return recipe["seed"].Integer({0, 9999}, 1);
}

ivec2 SizeOf(const Recipe& size, std::optional<vec2> fallback) {
    return size.Pair({4, 4096}, fallback);
}

}  // namespace Bake
