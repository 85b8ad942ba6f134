#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

/// How far a point lies inside a convex outline that runs clockwise. Without an outline, everywhere is far inside.
float Inside(const std::vector<vec2>& outline, vec2 at) {
    float inside = 1e4f;
    for (size_t index = 0; index < outline.size(); ++index) {
        const vec2 along = normalize(outline[(index + 1) % outline.size()] - outline[index]);
        inside = min(inside, dot(at - outline[index], vec2(-along.y, along.x)));
    }
    return inside;
}

/// Denim: dyed warp threads that pass over three pale weft threads and under one, worn paler on every ridge.
/// With an outline it is a piece to sew on, puckered along its hem.
Image PaintTwill(const Recipe& recipe, ivec2 size) {
    const std::vector<vec4> dyes = recipe["colours"].Colours();
    const vec3 weft = recipe["weft"].Colour();
    const float thread = recipe["thread"].Number({3, 40}, 7);
    const vec2 heading = Heading(radians(recipe["angle"].Number(DEGREES, 0)));
    const int seed = SeedOf(recipe);
    std::vector<vec2> outline;
    for (const Recipe& point : recipe["outline"].Items()) outline.push_back(point.Pair({-1, 2}) * vec2(size));

    const Plane heights = Plane::Of(size, [&](vec2 at) {
        const float inside = max(Inside(outline, at), 0.0f);
        const float pucker = Noise(at / 42.0f, seed + 1) * Bell(inside - 40, 55);
        const float hem = 9 * (1 - std::exp(-inside / 9)) - 3.5f * (Bell(inside - 24, 9) + Bell(inside - 66, 9));
        return 24 * Fractal(Turned(at, Heading(0.5f)) / vec2(800, 290), seed, 2, 0.35f) + 5 * pucker + hem;
    });
    const Plane surroundings = Blurred(heights, 22);

    return Image::Of(size, [&](vec2 at) {
        const float inside = Inside(outline, at);
        if (inside < -1) return vec4(0);
        const vec2 cloth = (Turned(at, heading) + 2.2f * Drift(at / 70.0f, seed) + heights[at] * 0.4f) / thread;
        const float column = floor(cloth.x);
        const float run = mod(cloth.y + column, 4.0f);
        const float slub = Noise({column * 0.93f, cloth.y / 34}, seed + 2);
        const float fleck = Noise({column * 1.7f, cloth.y / 2}, seed + 3);
        const float wear = 0.36f + 0.11f * (heights[at] - surroundings[at]) + 0.3f * Bell(inside, 13) +
                           0.13f * Fractal(at / 560.0f, seed + 4, 2) + 0.17f * slub + 0.16f * fleck;

        const float round = std::sin(PI * fract(cloth.x));
        const float warpLight = (0.62f + 0.45f * round) * (0.62f + 0.45f * std::sin(PI * min(run / 3.1f, 1.0f)));
        const float weftShowing = Bell(run - 3.5f, 0.42f) * (0.3f + 0.7f * round) * (0.6f + 0.35f * fleck);
        const vec3 colour = mix(vec3(Ramp(dyes, wear)) * warpLight, weft, weftShowing);
        const float fuzz = 0.92f + 0.16f * Hash(at, seed);
        return Opaque(colour * fuzz * (0.1f + 0.95f * Diffuse(NormalOf(Slope(heights, at))))) *
               Coverage(inside + fleck);
    });
}

const Painter TWILL{"twill", PaintTwill};

}  // namespace
}  // namespace Bake
