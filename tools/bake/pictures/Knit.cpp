/*
 * Knits a chart of coloured stitches from a few white, pre-painted half stitches. Each stitch
 * stamps two of them, leaning opposite ways and tinted with the chart's yarn, and loose hairs go
 * over the finished cloth. One random sequence serves stamps and hairs alike, so an extra draw
 * anywhere changes everything after it.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

constexpr float LEG_LEAN = 0.4f;

/// Half a stitch, upright and white: a spindle of twisted plies in its own soft shadow.
Image PaintLeg(float stitchWidth, int seed) {
    const vec2 radii = vec2(0.29f, 0.74f) * stitchWidth;
    // The margin holds the shadow, which ends at 1.2 radii: for a stitch of 100 the half height is
    // 89 and the shadow needs 88.8.
    const vec2 size = ceil(radii * 2.0f + 0.3f * stitchWidth);
    return Image::Of(size, [&](vec2 at) {
        const vec2 place = (at - size / 2.0f) / radii;
        // The angle around a round strand, so plies crowd together towards its sides. The clamp
        // keeps the arcsine defined in the margin, and 0.9 keeps it from growing too steep.
        const float around = std::asin(clamp(place.x, -1.0f, 1.0f) * 0.9f);
        const vec2 twist(place.y * 1.7f + around * 0.95f + seed * 0.37f, place.y * 2 - around * 0.4f);
        const float ply = abs(std::sin(PI * twist.x));
        const float fibres = Fractal(twist * vec2(9, 0.9f), seed, 2, 0.7f);
        // Plies and fibres push the outline outwards, which leaves the edge uneven.
        const float out = length(place) - 0.07f * ply - 0.06f * fibres + 0.05f;
        const float bulge = std::sqrt(max(1 - out * out * 0.85f, 0.0f));
        const float tucked = 1 - 0.4f * smoothstep(0.25f, 1.0f, abs(place.y + 0.1f));
        const float light =
            (0.52f + 0.64f * bulge - 0.08f * place.x) * tucked * (0.8f + 0.22f * std::sqrt(ply) + 0.11f * fibres);
        const vec4 shadow(0, 0, 0, 0.26f * (1 - smoothstep(0.85f, 1.2f, length(place))));
        // Scaling the whole opaque colour fades its alpha too, as premultiplied colour needs.
        return Over(Opaque(vec3(light)) * (1 - smoothstep(0.92f, 1.04f, out)), shadow);
    });
}

/// The chart's rows as colours. It repeats outwards from the middle of the picture.
std::vector<std::vector<vec4>> ReadChart(const Recipe& recipe) {
    std::map<std::string, vec4> yarns;
    for (const auto& [letter, colour] : recipe["yarns"].Fields()) yarns[letter] = colour.Colour();
    std::vector<std::vector<vec4>> chart;
    for (const Recipe& row : recipe["chart"].SomeItems()) {
        chart.emplace_back();
        for (const char letter : row.Text()) {
            // Must precede the lookup, because the map's operator[] would quietly add a missing
            // letter.
            if (!yarns.contains({letter})) row.Fail("only the letters of the yarns");
            chart.back().push_back(yarns[{letter}]);
        }
        // FromMiddle divides by the row's length. Rows may differ in length, as each repeats by
        // itself.
        if (chart.back().empty()) row.Fail("at least one stitch");
    }
    return chart;
}

void DrawStrayHairs(Image& image, Chance& chance) {
    constexpr int PIXELS_PER_HAIR = 420;
    // Hairs take their colour from this copy, so earlier hairs don't tint later ones.
    const Image yarn = Blurred(image, 5);
    for (int hair = image.size.x * image.size.y / PIXELS_PER_HAIR; hair > 0; --hair) {
        vec2 at = chance.Within(vec2(0), image.size);
        const vec4 colour = Opaque(min(vec3(yarn.Sample(at)) * 1.35f + 0.05f, 1.0f));
        float angle = chance.Between(0, TURN);
        float curl = 0;
        for (int step = static_cast<int>(chance.Between(5, 16)); step > 0; --step) {
            // Changing the curl rather than the angle bends a hair smoothly instead of making it
            // jitter.
            curl += chance.Between(-0.22f, 0.22f);
            const vec2 next = at + Heading(angle += curl) * 4.0f;
            DrawLine(image, at, next, 0.42f, colour);
            at = next;
        }
    }
}

template <class T>
const T& FromMiddle(const std::vector<T>& items, int offset) {
    const int count = static_cast<int>(items.size());
    // The second remainder mends C++'s negative ones: of 5 items, offset 0 gives item 2 and offset
    // -4 gives -2, then 3. The items must not be empty.
    return items[((offset + count / 2) % count + count) % count];
}

Image PaintKnit(const Recipe& recipe, ivec2 size) {
    constexpr int LEG_VARIANTS = 12;
    const auto chart = ReadChart(recipe);
    const vec2 pitch = recipe["stitch"].Number({20, 300}) * vec2(1, 0.76f);
    const int seed = SeedOf(recipe);
    std::vector<Image> legs;
    for (int variant = 0; variant < LEG_VARIANTS; ++variant) legs.push_back(PaintLeg(pitch.x, seed + variant));

    Chance chance(seed);
    Image image(size, {0.22f, 0.13f, 0.12f, 1});
    // Two stitches more than half the picture, so that its borders are covered despite the drift.
    const ivec2 reach = vec2(size) / pitch / 2.0f + 2.0f;
    // From the bottom up, so each row overlaps the tops of the stitches below it.
    for (int row = reach.y; row >= -reach.y; --row) {
        for (int column = -reach.x; column <= reach.x; ++column) {
            vec2 centre = vec2(size) / 2.0f + vec2(column, row) * pitch;
            // Drift depends on the place alone, so neighbouring stitches shift together.
            centre += 11.0f * Drift(centre / 480.0f, seed);
            for (const float side : {-1.0f, 1.0f}) {
                const Image& leg = chance.Pick(legs);
                const float light = chance.Between(0.95f, 1.04f) + 0.05f * Noise(centre / 400.0f, seed);
                const vec4 tint = FromMiddle(FromMiddle(chart, row), column) * Opaque(vec3(light));
                const float lean = side * LEG_LEAN + chance.Between(-0.05f, 0.05f);
                Stamp(image, leg, {centre + vec2(side * 0.235f * pitch.x, 0), float(leg.size.x), lean, tint});
            }
        }
    }
    DrawStrayHairs(image, chance);
    return image;
}

const Painter KNIT{"knitting", PaintKnit};

}  // namespace
}  // namespace Bake
