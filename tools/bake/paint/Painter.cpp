/*
 * Runs the painter that a recipe names, then applies the effects open to any picture: the blur to
 * the whole image, then mirroring, hue and opacity pixel by pixel.
 */
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

vec4 HueTurned(vec4 pixel, vec2 heading) {
    const vec3 axis = normalize(vec3(1));
    const vec3 grey = axis * dot(axis, vec3(pixel));
    // Rotates the colour about the grey axis, so greys stay as they are; strong colours can leave
    // the range and are clamped.
    const vec3 turned = grey + (vec3(pixel) - grey) * heading.x + cross(axis, vec3(pixel)) * heading.y;
    return {clamp(turned, 0.0f, 1.0f), pixel.a};
}

}  // namespace

Image Paint(const Recipe& recipe, ivec2 size) {
    const float blur = recipe["blur"].Number({0, 200}, 0);
    const bool isMirrored = recipe["mirror"].Flag();
    const float opacity = recipe["opacity"].Number(FRACTION, 1);
    const vec2 hue = Heading(radians(recipe["hue"].Number(DEGREES, 0)));
    const Image image = Blurred(Painter::Named(recipe["painter"])(recipe, size), blur);
    // Mirroring maps the first centre, 0.5, to size.x - 0.5, the last one.
    return Image::Of(
        size, [&](vec2 at) { return HueTurned(image[vec2(isMirrored ? size.x - at.x : at.x, at.y)], hue) * opacity; });
}

int SeedOf(const Recipe& recipe) {
    return recipe["seed"].Integer({0, 9999}, 1);
}

ivec2 SizeOf(const Recipe& size, std::optional<vec2> fallback) {
    return size.Pair({4, 4096}, fallback);
}

}  // namespace Bake
