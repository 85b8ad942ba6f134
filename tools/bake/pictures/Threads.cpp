/*
 * Paints pictures made of many short strokes laid with DrawLine. A fan blends between two Bézier
 * guide curves and walks along each blend in steps, while stitches divide the stretches between
 * given points into equal slots with one thread in each. Chance and noise, seeded from the recipe,
 * supply the irregularities.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

/// Cubic Béziers end to end: a start, then two handles and an end for each. Points are shares of the picture.
class Curve {
public:
    Curve(const Recipe& recipe, vec2 size) {
        for (const Recipe& point : recipe.Items()) points.push_back(point.Pair({-2, 3}) * size);
        // Each piece adds three points to the one it starts from, so 4 points make one piece and 7
        // make two.
        if (points.size() < 4 || points.size() % 3 != 1) recipe.Fail("4, 7, 10 or so on points");
    }

    vec2 At(float along) const {
        const int pieces = static_cast<int>(points.size()) / 3;
        // With 7 points and `along` at 0.75 this gives piece 1 and t 0.5, starting from points[3].
        // The limit keeps `along` = 1 on the last piece, with t at 1, instead of reading past the
        // end.
        const int piece = min(static_cast<int>(along * pieces), pieces - 1);
        const float t = along * pieces - piece;
        const vec2* p = &points[piece * 3];
        const vec2 middle = mix(p[1], p[2], t);
        return mix(mix(mix(p[0], p[1], t), middle, t), mix(middle, mix(p[2], p[3], t), t), t);
    }

private:
    std::vector<vec2> points;
};

/// Fine lines blended between two guide curves: hair, or a ribbon of breath.
Image PaintFan(const Recipe& recipe, ivec2 size) {
    constexpr float STEP_PIXELS = 8;
    const Curve first(recipe["from"], size);
    const Curve last(recipe["to"], size);
    const std::vector<vec4> colours = recipe["colours"].Colours();
    const int count = recipe["count"].Integer({2, 5000});
    const float width = recipe["width"].Number({0.1f, 40}, 1.5f);
    const float stray = recipe["stray"].Number(FRACTION, 0);
    const float taper = recipe["taper"].Number({0.001f, 0.5f}, 0.2f);
    const int steps = static_cast<int>(max(size.x, size.y) / STEP_PIXELS);

    Chance chance(SeedOf(recipe));
    Image image(size);
    for (int line = 0; line < count; ++line) {
        // Without stray the lines are evenly spaced, the first on one guide and the last on the
        // other. The recipe's minimum count of 2 keeps the divisor above zero.
        const float lane = stray > 0 ? chance.Between(0, 1) : float(line) / (count - 1);
        const float tone = stray > 0 ? 0.35f + 0.3f * Noise({lane * 14, 0.5f}, 3) + chance.Between(-0.2f, 0.25f) : lane;
        const auto pointAt = [&](float along) {
            // The line number shifts the noise, so neighbouring lines wander differently.
            return mix(first.At(along), last.At(along), lane + stray * Noise({along * 3, line * 1.37f}, 5));
        };
        for (int step = 0; step < steps; ++step) {
            const float along = float(step) / steps;
            const float sheen = stray > 0 ? 0.25f * std::sin(along * 13 + lane * 2 - 1) : 0;
            // Lines thin to nothing at both ends. With taper 0.2, a point at 0.1 has half the full
            // width.
            const float fade = smoothstep(0.0f, taper, min(along, 1 - along));
            DrawLine(image, pointAt(along), pointAt(along + 1.0f / steps), width * fade,
                     Premultiplied(Ramp(colours, tone + sheen)));
        }
    }
    return image;
}

/// Running stitches along a line of points.
Image PaintStitches(const Recipe& recipe, ivec2 size) {
    const vec4 colour = recipe["colour"].Colour();
    const float pitch = recipe["pitch"].Number({4, 200}, 34);
    const float width = pitch * 0.25f;
    Chance chance(SeedOf(recipe));
    Image image(size);
    for (const Recipe& seam : recipe["seams"].SomeItems()) {
        const auto points = seam.SomeItems();
        for (size_t index = 1; index < points.size(); ++index) {
            const vec2 from = points[index - 1].Pair({-1, 2}) * vec2(size);
            const vec2 span = points[index].Pair({-1, 2}) * vec2(size) - from;
            // A span of 100 pixels at pitch 34 gets 3 stitches, each in a slot of 33.3 pixels, of
            // which the thread fills the part from 16% to 84%. Two equal points give a count of 0,
            // so the normalize below never sees a zero vector.
            const float count = std::ceil(length(span) / pitch);
            for (float stitch = 0; stitch < count; ++stitch) {
                const vec2 start = from + span * (stitch + 0.16f) / count + chance.Within(vec2(-1.2f), vec2(1.2f));
                const vec2 end = from + span * (stitch + 0.84f) / count + chance.Within(vec2(-1.2f), vec2(1.2f));
                // A wide, darker line goes down first and shows as an edge around the four slanted
                // plies drawn over it.
                DrawLine(image, start, end, width, colour * Opaque({0.6f, 0.5f, 0.4f}));
                for (const float twist : {0.0f, 0.25f, 0.5f, 0.75f}) {
                    const vec2 aside = normalize(vec2(-span.y, span.x)) * width * 0.2f;
                    const vec4 ply = colour * Opaque(vec3(chance.Between(0.85f, 1.1f)));
                    DrawLine(image, mix(start, end, twist) - aside, mix(start, end, twist + 0.25f) + aside,
                             width * 0.42f, ply);
                }
            }
        }
    }
    return image;
}

const Painter FAN{"fan", PaintFan};
const Painter STITCHES{"stitches", PaintStitches};

}  // namespace
}  // namespace Bake
