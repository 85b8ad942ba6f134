/*
 * Decides where folds and colours lie on the slime. Stir traces a point back through a list of
 * swirls and drags to where it was before stirring, and Pattern then gives the phase and tone of
 * the unstirred layout there. Callers stir first and look up second, so one Stir can bend several
 * patterns alike.
 */
#include "bake/slime/Pattern.h"

#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

/// Stirring stays where the narrowest screen shows it.
constexpr vec2 STIR_REACH{4.5f, 8};
constexpr int STEPS_PER_DRAG = 5;

// The phase is 0 at a tile's edge and levels off towards 0.5, where sin(PI * phase) peaks, so each
// tile becomes one flat-topped cushion.
Pattern::Value Pillow(const Cell& cell, float steepness) {
    return {0.5f * std::tanh(steepness * max(mix(cell.roundEdge, cell.edge, 0.45f), 0.0f)), cell.tone};
}

}  // namespace

Stir::Stir(const Recipe& recipe, int seed)
    : seed(seed),
      wander(recipe["wander"].Number({0, 10}, 2.2f)),
      wanderSize(recipe["wanderSize"].Number({0.5f, 30}, 7)) {
    const int swirls = recipe["swirls"].Integer({0, 20}, 2);
    const int drags = recipe["drags"].Integer({0, 20}, 3);
    const float strength = recipe["strength"].Number({0, 4}, 1);
    const float radius = recipe["radius"].Number({0.5f, 10}, 3);

    Chance chance(seed);
    const auto centres = Scatter(chance, STIR_REACH * 2.0f, swirls + drags, radius);
    for (int index = 0; index < std::ssize(centres); ++index) {
        const vec2 centre = centres[index] - STIR_REACH;
        const float reach = radius * chance.Between(0.8f, 1.25f);
        if (index < swirls) {
            // Neighbouring swirls in the list turn opposite ways. Zero radians is what marks a
            // move as a drag in Origin.
            moves.push_back({centre, reach, strength * chance.Between(1.3f, 2.1f) * (index % 2 ? 1 : -1), vec2(0)});
            continue;
        }
        // In short steps, so that the slime bunches up before the finger and never folds over itself.
        const vec2 step = Heading(chance.Between(0, TURN)) * strength * reach * 0.22f;
        for (int count = 0; count < STEPS_PER_DRAG; ++count) {
            // Centres are listed from the end of the drag back to its start, because Origin undoes
            // the moves.
            moves.push_back({centre - step * float(count), reach * 0.75f, 0, step});
        }
    }
}

vec2 Stir::Origin(vec2 at) const {
    for (const Move& move : moves) {
        const vec2 offset = at - move.centre;
        // The hold is 1 at the centre of the move and 0.37 at its radius, so the effect dies away
        // smoothly.
        const float hold = std::exp(-dot(offset, offset) / (move.radius * move.radius));
        at = move.radians == 0 ? at - move.pull * hold : move.centre + Turned(offset, Heading(move.radians * hold));
    }
    return at + wander * Drift(at / wanderSize, seed);
}

// The names below must stay in the order of the Shape enum, as the choice is cast to it.
Pattern::Pattern(const Recipe& recipe, int seed)
    : seed(seed),
      shape(
          Shape(recipe["shape"].Choice({"stripes", "clouds", "rings", "spiral", "pillows", "facets", "pentagons"}, 0))),
      size(recipe["size"].Number({0.1f, 100}, 2.4f)),
      heading(Heading(radians(recipe["angle"].Number(DEGREES, 0)))),
      centre(recipe["centre"].Pair({-30, 30}, vec2(0))),
      mirrors(recipe["mirrors"].Integer({0, 24}, 0)) {}

vec2 Pattern::Mirrored(vec2 at) const {
    if (mirrors == 0) return at;
    const float sector = TURN / mirrors;
    // Folds every sector onto one half of itself. With 6 mirrors a sector is 60 degrees, and
    // points at 50 and 70 degrees both land on 20.
    return length(at) * Heading(abs(mod(std::atan2(at.y, at.x), sector) - sector / 2));
}

Pattern::Value Pattern::At(vec2 at) const {
    // Dividing by the size comes last, so one fold is one unit of phase, while the centre stays in
    // world units.
    at = Mirrored(Turned(at - centre, heading)) / size;
    float phase = at.y;
    switch (shape) {
        case Shape::Stripes: break;
        case Shape::Clouds: phase = 2 * Fractal(at * 0.42f + 0.43f, seed + 7, 2, 0.25f); break;
        // The small term rounds off the point that the distance would have at the centre.
        case Shape::Rings: phase = std::sqrt(dot(at, at) + 0.1f); break;
        // The angle's term jumps by exactly 2 where it wraps, a whole number, so creases meet
        // across the seam.
        case Shape::Spiral: phase = length(at) + std::atan2(at.y, at.x) / PI; break;
        case Shape::Pillows: return Pillow(ScatteredCell(at, seed), 4);
        case Shape::Pentagons: return Pillow(PentagonCell(at / 2.0f, seed), 8);
        case Shape::Facets: {
            const Cell cell = ScatteredCell(at, seed);
            return {0.35f * cell.edge, cell.tone};
        }
    }
    return {phase, phase};
}

}  // namespace Bake
