#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

/// Mostly flat triangles between random heights, folded once more where they cross zero.
float Creased(vec2 at, int seed) {
    const vec2 skewed(at.x + 0.5f * at.y, at.y);
    const ivec2 cell = floor(skewed);
    const vec2 part = fract(skewed);
    const ivec2 side = part.x > part.y ? ivec2(1, 0) : ivec2(0, 1);
    const float flat = mix(Hash(cell, seed), Hash(cell + side, seed), max(part.x, part.y)) +
                       (Hash(cell + 1, seed) - Hash(cell + side, seed)) * min(part.x, part.y);
    return abs(2.2f * flat - 1.1f + 0.5f * Noise(at, seed));
}

/// Crumpled foil: sharp ridges at several sizes and angles, with flat facets pressed in between them.
Image PaintCrumple(const Recipe& recipe, ivec2 size) {
    constexpr int SIZES = 6;
    const std::vector<vec4> colours = recipe["colours"].Colours();
    const std::vector<vec4> casts = recipe["casts"].Colours("#ffffff");
    const float largest = recipe["facet"].Number({20, 1000});
    const int seed = SeedOf(recipe);
    const Plane heights = Plane::Of(size, [&](vec2 at) {
        float height = 0;
        float facet = largest;
        float steepness = 0.09f;
        for (int level = 0; level < SIZES; ++level, facet *= 0.6f, steepness *= 0.86f) {
            // Each ridge kinks the finer ones that cross it.
            const vec2 place =
                Turned(at + height * 2, Heading(level * 1.13f + 0.6f)) / vec2(facet * 1.6f, facet * 0.85f);
            const float crumpled = level < 3 ? 1 : smoothstep(-0.7f, 0.6f, Noise(at / (facet * 5), seed + level));
            height +=
                facet * steepness * crumpled * (level % 2 ? 1 : -1) * Creased(place + 0.37f * level, seed + level);
        }
        return height;
    });
    const Plane rounded = Blurred(heights, 1);
    return Image::Of(size, [&](vec2 at) {
        // A mirror shows the room: bright towards the lamp and dark away from it, warm on one side and cool on the
        // other.
        const vec2 slope = Slope(rounded, at);
        const float towardsLamp = dot(slope, vec2(0.6f, 0.8f));
        const float sideways = dot(slope, vec2(0.8f, -0.6f));
        const float light =
            0.52f + 0.4f * std::tanh(4.5f * towardsLamp) + 0.2f * std::sin(9 * sideways + 7 * towardsLamp);
        const vec3 cast = Ramp(casts, 0.5f + 2.2f * sideways);
        return Opaque(Screen(vec3(Ramp(colours, light)) * cast, vec3(0.8f * Glint(NormalOf(slope), 90))));
    });
}

const Painter CRUMPLE{"crumple", PaintCrumple};

}  // namespace
}  // namespace Bake
