/*
 * Builds a height map of keys, blurs it and lights its slopes, then blends the keys over a
 * shadowed plate. The pass that makes the heights also fills the colours and rim distances, so it
 * must come first. Everything later reads those planes.
 */
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"
#include "bake/slime/Finish.h"

namespace Bake {
namespace {

/// How far a point lies inside a rounded square about the origin.
float InsideSquare(vec2 at, float halfSide, float corner) {
    // Positive inside, zero on the outline, negative outside. With 0.47 and 0.17 the middle gives
    // 0.17 + 0.3 = 0.47.
    const vec2 beyond = abs(at) - halfSide + corner;
    return corner - length(max(beyond, 0.0f)) - min(max(beyond.x, beyond.y), 0.0f);
}

/// Rows of plump plastic keys with dished tops.
Image PaintKeycaps(const Recipe& recipe, ivec2 size) {
    const std::vector<vec4> colours = recipe["colours"].Colours();
    const vec3 plate = recipe["plate"].Colour();
    const Finish finish(recipe["finish"]);
    const float pitch = recipe["pitch"].Number({40, 1000});
    const vec2 heading = Heading(radians(recipe["angle"].Number(DEGREES, 0)));

    Image paint(size);
    Plane rims(size);
    const Plane heights = Plane::Of(size, [&](vec2 at) {
        vec2 place = Turned(at - vec2(size) / 2.0f, heading) / pitch;
        place.x += round(place.y) * 0.36f;
        const ivec2 key = round(place);
        const vec2 offset = place - vec2(key);
        const float inside = InsideSquare(offset, 0.47f, 0.17f);
        // The added multiple keeps the remainder from going negative: with 3 colours, key (-2, -1)
        // gives 296 % 3 = 2.
        paint[at] = colours[(key.x + 2 * key.y + 100 * colours.size()) % colours.size()];
        rims[at] = inside * pitch;
        // Rises steeply from the rim and is flat 0.17 of a pitch inside.
        const float wall = 1 - std::pow(1 - clamp(inside / 0.17f, 0.0f, 1.0f), 2.4f);
        const float dish = 1 - smoothstep(0.0f, 0.36f, length(offset + vec2(0, 0.01f)));
        return pitch * (0.13f * wall - 0.07f * dish);
    });
    const Plane smooth = Blurred(heights, 1.5f);
    // Looking up and to the left throws the shadow down and to the right.
    const Plane cover = Blurred(Plane::Of(size, [&](vec2 at) { return Coverage(rims.Clamped(at - vec2(6, 12))); }), 9);
    return Image::Of(size, [&](vec2 at) {
        const vec4 key =
            finish.Light(paint[at], TiltOf(Slope(smooth, at)), 0.8f + 0.2f * smoothstep(0.0f, 25.0f, rims[at]));
        return mix(Opaque(Lit(plate, 1 - 0.62f * cover[at])), key, Coverage(rims[at]));
    });
}

const Painter KEYCAPS{"keycaps", PaintKeycaps};

}  // namespace
}  // namespace Bake
