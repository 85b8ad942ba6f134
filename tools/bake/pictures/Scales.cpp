/*
 * Colours each point of a snake's skin by unrolling its coil into flat skin coordinates, finding
 * the topmost scale there, then marking and lighting it. Rows are searched from the one on top,
 * and the near misses on the way tell how deep the point lies under an overlapping edge. Markings
 * use the scale's centre, so they change from scale to scale and not within one.
 */
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

/// One scale of a staggered grid, one unit wide with rows half a unit apart.
struct Scale {
    vec2 centre;
    ivec2 index;
    /// The point's place on it.
    vec2 offset;
    /// How far inside its pointed outline the point lies.
    float inside;
};

Scale ScaleInRow(vec2 at, int row) {
    // The bitwise test also works for negative rows.
    const float stagger = (row & 1) * 0.5f;
    const int column = static_cast<int>(std::round(at.x - stagger));
    const vec2 centre(column + stagger, row * 0.5f);
    const vec2 offset = at - centre;
    // The lower edge only: about 0.585 down at the middle and 0.005 at the sides. The 0.004 blunts
    // the tip.
    const float outline = 0.62f - 0.55f * std::sqrt(offset.x * offset.x + 0.004f) - 1.35f * offset.x * offset.x;
    return {centre, {column, row}, offset, (outline - offset.y) * 0.7f};
}

/// A snake's coils: overlapping pointed scales, each with its own marking, tilt and glint.
class Coils {
public:
    explicit Coils(const Recipe& recipe)
        : seed(SeedOf(recipe)),
          colours(recipe["colours"].Colours()),
          mark(recipe["mark"].Colour()),
          markEdge(recipe["markEdge"].Colour()),
          coilWidth(recipe["coilWidth"].Number({100, 3000})),
          scaleWidth(recipe["scaleWidth"].Number({10, 200})),
          heading(Heading(radians(recipe["angle"].Number(DEGREES, 0)))) {}

    vec4 ColourAt(vec2 at) const {
        const vec2 place = Turned(at, heading);
        const float across = (place.x + 85 * std::sin(place.y / 520 + place.x / 900)) / coilWidth;
        const float side = fract(across) * 2 - 1;
        // Arc length around a round coil. The 0.94 keeps the scales from being squeezed without
        // limit at its sides.
        const float around = std::asin(side * 0.94f) * coilWidth / 2;
        const vec2 skin =
            vec2(around, (place.y + 70 * side * side) / 1.35f) / scaleWidth + vec2(0, floor(across) * 7.5f);

        // Each row lies over the next, so the first one that reaches the point is the one seen.
        float overhang = 1;
        // The point lies 0.5 to 1 below this row's centre. A row earlier would be at least 1 away,
        // beyond the 0.585 a scale reaches. The loop ends by the third row, whose centre is below
        // the point.
        int row = static_cast<int>(floor(skin.y * 2)) - 1;
        Scale scale = ScaleInRow(skin, row);
        while (scale.inside < 0) {
            // Stays 1, unshaded, if the first row already covers the point.
            overhang = min(overhang, -scale.inside);
            scale = ScaleInRow(skin, ++row);
        }

        // Hashing the index gives all points of a scale the same skew.
        const vec2 skew = vec2(Hash(scale.index, seed), Hash(scale.index, seed + 1)) - 0.5f;
        const float lip = 1 - smoothstep(0.0f, 0.1f, scale.inside);
        const vec2 tilt =
            vec2(side * 0.8f, 0) + (scale.offset - vec2(0, 0.2f)) * vec2(0.95f + lip, 0.6f + lip) + skew * 0.2f;
        // Turns the tilt back from the coil's axes to the picture's, in which the light is fixed.
        const vec3 normal = normalize(vec3(Turned(tilt, heading * vec2(1, -1)), 1));
        // 1.001 keeps the base of the power above zero where side is -1.
        const float open = (0.22f + 0.78f * smoothstep(0.0f, 0.16f, overhang)) * std::pow(1.001f - side * side, 0.55f);
        const vec3 body = Lit(Marking(scale, skew.x), (0.25f + 0.72f * Diffuse(normal)) * open);
        return Opaque(Screen(min(body, 1.0f),
                             vec3(0.85f, 1, 0.9f) * open * (0.62f * Glint(normal, 110) + 0.16f * Glint(normal, 14))));
    }

private:
    vec3 Marking(const Scale& scale, float jitter) const {
        constexpr float BAND_PITCH = 8.5f;
        const float zigzag = scale.centre.y - 0.55f * abs(scale.centre.x + 1) + 0.8f * Noise(scale.centre / 2.5f, seed);
        // Distance from the middle of the nearest band: a zigzag of 12 leaves 3.5, which is 0.75
        // from 4.25 and, before jitter, falls in the mark's edge.
        const float fromBand =
            abs(mod(zigzag, BAND_PITCH) - BAND_PITCH / 2) + jitter * 0.35f + 0.03f * abs(scale.centre.x);
        if (fromBand < 0.62f) return mark;
        if (fromBand < 1.3f) return markEdge;
        return Ramp(colours,
                    0.1f + abs(scale.centre.x) / 11 + 0.3f * Noise(scale.centre / 4.0f, seed + 2) + jitter * 0.25f);
    }

    int seed;
    std::vector<vec4> colours;
    vec3 mark;
    vec3 markEdge;
    float coilWidth;
    float scaleWidth;
    vec2 heading;
};

Image PaintScales(const Recipe& recipe, ivec2 size) {
    const Coils coils(recipe);
    // Scales meet at hard edges, so each pixel takes several samples.
    return Supersampled(size, [&](vec2 at) { return coils.ColourAt(at); });
}

const Painter SCALES{"scales", PaintScales};

}  // namespace
}  // namespace Bake
