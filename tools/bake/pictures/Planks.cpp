/*
 * Lays staggered columns of bevelled boards and computes the wood grain separately for each pixel.
 * The pixel's place picks a board, and the board's seed rebuilds the same trunk slice every time,
 * so no board needs storing. Grain darkness then chooses the colour and also weakens the sheen.
 */
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

/// A slightly slanted slice through a trunk of its own, which is what gives the arches.
struct Plank {
    // Everything must follow from the arguments alone, or pixels of one board would disagree.
    // Reordering the draws changes every board.
    Plank(int seed, vec2 size) : seed(seed) {
        Chance chance(seed);
        heart = chance.Between(0.1f, 0.9f) * size.x;
        depth = chance.Between(25, 70);
        slant = chance.Between(0.05f, 0.1f);
        isUpsideDown = chance.Happens(0.4f);
        tone = chance.Between(-0.11f, 0.11f);
        knot = chance.Within(size * 0.2f, size * 0.8f);
        // Zero means no knot.
        knotRadius = chance.Happens(0.6f) ? chance.Between(15, 27) : 0;
        length = size.y;
    }

    /// From 0 for pale early wood to 1 for a knot.
    float DarknessAt(vec2 at) const {
        // The member `length` hides the function, hence the glm:: prefix.
        const float fromKnot = glm::length((at - knot) * vec2(1, 0.6f));
        const float bulge = knotRadius * 1.9f * Bell(glm::length((at - knot) * vec2(1, 0.4f)), knotRadius * 2.6f + 1);
        const float across = at.x - heart + 16 * Noise(at / vec2(420, 520), seed);
        const float into =
            depth + slant * (isUpsideDown ? at.y : length - at.y) + 3.5f * Noise(at / vec2(26, 150), seed + 1);
        // Distance from the trunk's axis. Because `into` grows along the board, rings close into
        // arches: a slant of 0.1 over 1000 pixels crosses about 100 / 11.5, or nearly 9 rings.
        const float radius = std::hypot(across, into) + bulge + 0.9f * Noise(at / vec2(3.5f, 45), seed + 2);
        const float ring = fract(radius / 11.5f + 0.9f * Noise({radius / 37, 0.5f}, seed + 3));
        // Darkens slowly, then fades before the ring wraps round, which avoids a hard step.
        const float lateWood = ring * ring * (1 - smoothstep(0.82f, 1.0f, ring));
        const float pores = smoothstep(0.35f, 0.9f, Noise(at / vec2(2.2f, 26), seed + 4));
        const float streaks = Fractal(at / vec2(60, 900), seed + 5, 5, 0.65f);
        const float grain = 0.27f + tone + 0.52f * lateWood + 0.17f * pores + 0.1f * streaks;
        // Also guards the division by knotRadius below.
        if (knotRadius == 0) return grain;
        const float core = 0.88f + 0.1f * std::sin(fromKnot * 0.9f) + 0.1f * streaks;
        return mix(core, grain + 0.25f * Bell(fromKnot, knotRadius * 2.4f),
                   smoothstep(0.8f, 1.15f, fromKnot / knotRadius));
    }

    int seed;
    float length;
    float heart;
    float depth;
    float slant;
    bool isUpsideDown;
    float tone;
    vec2 knot;
    float knotRadius;
};

Image PaintPlanks(const Recipe& recipe, ivec2 size) {
    constexpr float BEVEL = 7;
    const std::vector<vec4> colours = recipe["colours"].Colours();
    const vec2 plankSize = recipe["plank"].Pair({50, 4000});
    const int seed = SeedOf(recipe);
    return Image::Of(size, [&](vec2 at) {
        // Centres a board on the picture: for boards of 100 and a width of 1040, the middle 520
        // moves to 650, halfway across a board. The shift exceeds half a board, so places stay
        // positive and truncating them to an index is sound.
        vec2 place = at + vec2(plankSize.x * 1.5f - mod(size.x / 2.0f, plankSize.x), 0);
        // Successive columns start at 0.1, 0.482, 0.864 and 0.246 of a board, so joints don't line
        // up.
        place.y += plankSize.y * fract(floor(place.x / plankSize.x) * 0.382f + 0.1f);
        const ivec2 index = place / plankSize;
        const vec2 within = mod(place, plankSize);
        const Plank plank(seed * 100 + index.x * 7 + index.y, plankSize);

        const vec2 edge = min(within, plankSize - within);
        // Slopes only near the edges: full within 2 pixels, flat from 7.
        const vec2 slope = -sign(within - plankSize / 2.0f) * (1.0f - smoothstep(2.0f, BEVEL, edge)) * 0.55f;
        const float gap = mix(0.15f, 1.0f, smoothstep(0.8f, 3.2f, min(edge.x, edge.y)));
        const float darkness = plank.DarknessAt(within);
        const float sheen = Bell(dot(at / vec2(size) - vec2(0.4f, 0.35f), vec2(0.6f, 0.8f)), 0.33f);
        const vec3 wood = Lit(Ramp(colours, darkness), Diffuse(NormalOf(slope)) * gap * (0.84f + 0.18f * sheen));
        return Opaque(Screen(wood, vec3(1, 0.9f, 0.7f) * 0.13f * sheen * gap * (1 - darkness)));
    });
}

const Painter PLANKS{"planks", PaintPlanks};

}  // namespace
}  // namespace Bake
