/*
 * Paints soft backgrounds and lights as functions of position. Gradient, glow and rays compute
 * each pixel on its own, while lights add up many discs in one image and compress the sum at the
 * end. Colours are premultiplied before any blending or fading, so scaling a whole pixel fades it
 * properly.
 */
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"

// Smooth fields of colour, for skies and backgrounds.

namespace Bake {
namespace {

// Premultiplying before the ramp blends its stops keeps a transparent stop from tinting its
// neighbours.
std::vector<vec4> RampOf(const Recipe& recipe) {
    std::vector<vec4> colours = recipe["colours"].Colours();
    for (vec4& colour : colours) colour = Premultiplied(colour);
    return colours;
}

/// Too faint to see, but enough to hide the steps between 8-bit values.
vec4 Dithered(vec4 pixel, vec2 at) {
    // The noise shrinks with alpha, so a fully clear pixel stays clear, and alpha itself is left
    // alone.
    return pixel + vec4(vec3((Hash(at, 1) - 0.5f) * pixel.a * 3 / 255), 0);
}

Image PaintGradient(const Recipe& recipe, ivec2 size) {
    const std::vector<vec4> colours = RampOf(recipe);
    const vec2 direction = Heading(radians(recipe["angle"].Number(DEGREES, 90)));
    const float cloudiness = recipe["cloudiness"].Number(FRACTION, 0);
    const int seed = SeedOf(recipe);
    return Image::Of(size, [&](vec2 at) {
        // Both axes are divided by the height, so clouds are not stretched in a wide picture.
        const float clouds = cloudiness > 0 ? cloudiness * Fractal(at / float(size.y) * 3.0f, seed, 3, 0.4f) : 0;
        // Across the picture the position runs from -0.5 to 0.5, so along either axis the ramp
        // runs from 0 to 1. A slanting direction goes past both ends in the corners.
        return Dithered(Ramp(colours, 0.5f + dot(at / vec2(size) - 0.5f, direction) + clouds), at);
    });
}

/// Colours from the centre outwards, to the edge of an oval that fills the picture.
Image PaintGlow(const Recipe& recipe, ivec2 size) {
    const std::vector<vec4> colours = RampOf(recipe);
    const float solid = recipe["solid"].Number({0, 0.999f}, 0);
    return Image::Of(size, [&](vec2 at) {
        // This is 1 at the middle of each side and about 1.41 in the corners, which are therefore
        // fully clear. The limit on `solid` keeps the two edges of the smoothstep apart.
        const float out = length(at / vec2(size) * 2.0f - 1.0f);
        return Ramp(colours, out) * (1 - smoothstep(solid, 1.0f, out));
    });
}

/// Shafts of light that fan out from a point.
Image PaintRays(const Recipe& recipe, ivec2 size) {
    const vec4 colour = Premultiplied(recipe["colour"].Colour());
    const vec2 source = recipe["from"].Pair({-3, 4}) * vec2(size);
    const float reach = recipe["reach"].Number({0.1f, 5}, 1) * size.y;
    const int seed = SeedOf(recipe);
    return Image::Of(size, [&](vec2 at) {
        const vec2 offset = at - source;
        const float shafts =
            Fractal({std::atan2(offset.x, offset.y) * 11, length(offset) / reach * 0.6f}, seed, 3, 0.55f);
        return colour * smoothstep(-0.5f, 1.2f, shafts) * Bell(length(offset), reach);
    });
}

/// Stars, motes or out-of-focus lamps.
Image PaintLights(const Recipe& recipe, ivec2 size) {
    const std::vector<vec4> colours = RampOf(recipe);
    const vec2 radii = recipe["radius"].Pair({0.5f, 400});
    const vec2 band = recipe["band"].Pair({-1, 2}, vec2(0, 1)) * float(size.y);
    const float softness = recipe["softness"].Number(FRACTION, 1);
    Chance chance(SeedOf(recipe));
    Image light(size);
    for (int count = recipe["count"].Integer({1, 5000}); count > 0; --count) {
        const vec2 centre = chance.Within({0, band.x}, {size.x, band.y});
        const float radius = chance.MostlySmall(radii.x, radii.y, 1 + 3 * softness);
        const float brightness = chance.MostlySmall(0.15f, 1, 1.6f);
        const vec4 colour = chance.Pick(colours);
        light.EachNear(centre, radius * 2, [&](vec2 at, vec4& sum) {
            const float out = distance(at, centre) / radius;
            // A sharp disc brightens towards its rim, like a lamp out of focus. The soft form
            // reaches beyond the rim, hence the doubled radius above.
            const float disc = (1 - smoothstep(0.92f, 1.0f, out)) * (0.8f + 0.25f * out * out * out);
            sum += colour * brightness * mix(disc, 2 * Bell(out, 0.35f) + 0.25f * Bell(out, 0.9f), softness);
        });
    }
    // Overlapping lights approach full brightness without clipping: a sum of 1 becomes 0.73 and a
    // sum of 3 becomes 0.98.
    for (vec4& sum : light.cells) sum = 1.0f - exp(-1.3f * sum);
    return light;
}

const Painter GRADIENT{"gradient", PaintGradient};
const Painter GLOW{"glow", PaintGlow};
const Painter RAYS{"rays", PaintRays};
const Painter LIGHTS{"lights", PaintLights};

}  // namespace
}  // namespace Bake
