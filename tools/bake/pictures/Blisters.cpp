/*
 * Paints single bubbles, whole or popped, and sheets of them. A bubble starts as a plane of
 * heights from Dome or Wreck, whose slopes give the normals that shade and reflections are worked
 * out from. A honeycomb paints each of its cell recipes once, through Paint, and then stamps
 * random picks of the results in rows.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

/// Leaves room in the sprite for the shadow.
constexpr float RADIUS = 0.88f;

float Dome(vec2 at, int seed) {
    const float out = length(at) / RADIUS;
    // Sampling by direction alone makes the puckers run outwards from the middle, and they fade in
    // towards the rim. The tiny offset keeps the exact middle from being normalized as a zero
    // vector.
    const float puckers = Noise(normalize(at + 1e-5f) * 5.5f, seed) * smoothstep(0.68f, 1.0f, out);
    // Stays broad and then drops steeply: still 0.90 at half the radius. Beyond the rim the base
    // would be negative, and its fractional power not a number, hence the `max`.
    const float dome = std::pow(max(1 - std::pow(out, 2.7f), 0.0f), 0.6f);
    return dome * (0.46f + 0.06f * puckers + 0.02f * Noise(at * 1.7f, seed + 1));
}

float Wreck(vec2 at, int seed) {
    constexpr int CREASES = 16;
    // Starts afresh from the same seed for each pixel, so all pixels agree on where the creases
    // lie.
    Chance chance(seed);
    float height = 0;
    for (int crease = 0; crease < CREASES; ++crease) {
        const vec2 centre = chance.Within(vec2(-0.65f), vec2(0.65f));
        const vec2 offset = Turned(at + 0.05f * Drift(at * 2.5f, seed) - centre, Heading(chance.Between(0, PI)));
        const float fold = max(1 - abs(offset.y) / 0.17f, 0.0f) * max(1 - abs(offset.x) / 0.65f, 0.0f);
        height += fold * (crease % 2 ? 0.085f : -0.07f);
    }
    const float out = length(at) / RADIUS + 0.035f * Noise(at * 3.0f, seed);
    return (height + 0.04f) * (1 - smoothstep(0.88f, 1.0f, out));
}

/// One bubble of bubble wrap, as nothing but shade and reflections so that it suits any colour behind it.
Image Blister(ivec2 size, bool isPopped, vec3 shade, int seed) {
    const auto placeOf = [&](vec2 at) { return at / vec2(size) * 2.0f - 1.0f; };
    // Places run from -1 to 1, so half the width turns heights into pixels and keeps the slopes
    // alike at any size.
    const Plane heights =
        Plane::Of(size, [&](vec2 at) { return (isPopped ? Wreck : Dome)(placeOf(at), seed) * size.x / 2; });
    return Image::Of(size, [&](vec2 at) {
        const vec2 place = placeOf(at);
        const float out = length(place) / RADIUS;
        const vec3 normal = NormalOf(Slope(heights, at));
        const float steepness = 1 - normal.z;
        const float inside = 1 - smoothstep(0.97f, 1.01f, out);

        const float cast =
            isPopped ? 0 : 0.3f * (1 - smoothstep(0.8f, 0.94f, distance(place, vec2(0.03f, 0.055f)))) * (1 - inside);
        const float facingLamp = dot(vec2(normal), vec2(-0.6f, -0.8f));
        // A whole bubble is shaded on the side that faces the lamp, a popped one on the faces
        // turned away from it.
        const float dark =
            cast + 0.24f * Bell(out - 0.98f, 0.035f) +
            inside * (isPopped ? 0.15f + 0.7f * max(-facingLamp, 0.0f) : 0.34f * smoothstep(0.1f, 0.8f, facingLamp));

        const vec2 fromLamp = abs(Turned(vec2(normal) - vec2(-0.24f, -0.3f), Heading(0.65f))) / vec2(0.16f, 0.14f);
        // The cube root of summed cubes measures distance in rounded squares, which gives the
        // reflection the outline of a soft window.
        const float softbox = 1 - smoothstep(0.75f, 1.1f, std::cbrt(dot(fromLamp * fromLamp, fromLamp)));
        const float focus = isPopped ? 0.5f * max(facingLamp, 0.0f) : 0.1f + 0.42f * Bell(facingLamp + 0.5f, 0.24f);
        const float bright =
            inside * (0.88f * softbox + 0.16f * Glint(normal, 25) + focus + 0.4f * steepness * steepness) +
            0.25f * Bell(out - 1.04f, 0.025f);
        // Equal channels are premultiplied white, so `bright` is also its alpha and must not pass
        // 1. Where both are 0 the pixel stays clear.
        return Over(vec4(min(bright, 1.0f)), Opaque(shade) * min(dark, 1.0f));
    });
}

Image PaintBlister(const Recipe& recipe, ivec2 size) {
    // Painted at twice the size and shrunk, which smooths fine edges.
    return Resized(Blister(size * 2, recipe["popped"].Flag(), recipe["shade"].Colour("#2c3696"), SeedOf(recipe)), size);
}

/// Some of a list's pictures in staggered rows.
Image PaintHoneycomb(const Recipe& recipe, ivec2 size) {
    const int side = recipe["side"].Integer({8, 1024});
    std::vector<Image> cells;
    for (const Recipe& cell : recipe["cells"].SomeItems()) cells.push_back(Paint(cell, ivec2(side)));
    Chance chance(SeedOf(recipe));
    Image image(size);
    // Less than a side each way, so that neighbours overlap.
    const vec2 pitch = vec2(0.97f, 0.85f) * float(side);
    const ivec2 reach = vec2(size) / pitch / 2.0f + 1.0f;
    for (int row = -reach.y; row <= reach.y; ++row) {
        // Odd rows are shifted right by half a pitch, so an extra column on the left fills the
        // space they leave.
        for (int column = -reach.x - 1; column <= reach.x; ++column) {
            Stamp(image, chance.Pick(cells),
                  {vec2(size) / 2.0f + vec2(column + (row & 1) * 0.5f, row) * pitch, float(side)});
        }
    }
    return image;
}

const Painter BLISTER{"blister", PaintBlister};
const Painter HONEYCOMB{"honeycomb", PaintHoneycomb};

}  // namespace
}  // namespace Bake
