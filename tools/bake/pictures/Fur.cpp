/*
 * Paints fur clump by clump over a plain undercoat. Draw fills clear layers one after another, and
 * each casts its shadow on the picture so far before it is laid on top. A clump takes its shape
 * from FlowAt and its colours from CoatAt, which depend only on the position and the recipe. The
 * clumps share one stream of random numbers, so an added or removed draw alters the hairs that
 * come after it.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"
#include "bake/slime/Pattern.h"

namespace Bake {
namespace {

/// Tapered hairs that follow a flow in clumps, drawn in layers that each shade those below.
class Fur {
public:
    // Members are set in the order of their declarations, not of this list: `seed` must stay
    // declared before `stir`, `markings` and `chance`, which read it.
    Fur(const Recipe& recipe, ivec2 size)
        : size(size),
          seed(SeedOf(recipe)),
          stir(recipe["stir"], seed),
          markings(recipe["markings"], seed),
          ragged(recipe["markings"]["ragged"].Number(FRACTION, 0.15f)),
          colours(recipe["colours"].Colours()),
          tipColours(recipe["tips"]["colours"].Colours("#fff3dc")),
          tipShare(recipe["tips"]["share"].Number(FRACTION, 0.12f)),
          hairLength(recipe["length"].Number({20, 400}, 95)),
          hairWidth(recipe["width"].Number({1, 8}, 2.4f)),
          pinch(recipe["pinch"].Number(FRACTION, 0.45f)),
          tousle(recipe["tousle"].Number({0, 2}, 0.25f)),
          lie(Heading(radians(recipe["angle"].Number(DEGREES, 90)))),
          parting(recipe["parting"].Number({-3, 3}, 0)),
          chance(seed) {
        // Whorls are given as fractions of the picture and kept in pixels. The parameter of the
        // same name holds whole numbers, hence `this->size`.
        for (const Recipe& whorl : recipe["whorls"].Items()) whorls.push_back(whorl.Pair(FRACTION) * this->size);
    }

    Image Draw() {
        constexpr int LAYERS = 7;
        constexpr float HAIRS_DEEP = 0.8f;
        // Divides the area to cover by the area of one clump's hairs. With the default length and
        // width, a clump covers about 3260 pixels, so a 1024 by 1024 picture gets 257.
        const int clumps =
            static_cast<int>(HAIRS_DEEP * size.x * size.y / (HAIRS_PER_CLUMP * hairLength * hairWidth * 0.55f));
        Image image = Image::Of(size, [&](vec2 at) { return Opaque(Lit(CoatAt(at), 0.45f)); });
        for (int layer = 0; layer < LAYERS; ++layer) {
            Image hairs{ivec2(size)};
            const float height = float(layer) / (LAYERS - 1);
            // The bottom layer gets 1.25 times that number and the top one 0.65, so deeper hair
            // shows between the upper clumps.
            for (int clump = 0; clump < clumps * (1.25f - 0.6f * height); ++clump)
                DrawClump(hairs, 0.92f + 0.17f * height);
            CastShadow(image, hairs, {3, 7}, 5, 0.24f);
            Overlay(image, hairs);
        }
        return image;
    }

private:
    static constexpr int HAIRS_PER_CLUMP = 26;
    static constexpr int SEGMENTS = 8;
    /// Markings are laid out in the slime's units.
    static constexpr float UNIT = 96;

    vec3 CoatAt(vec2 at) const {
        const vec2 place = (at - size / 2.0f) / UNIT;
        // Shifts the markings along y by more the further out they are, into a V; adding 1 under
        // the root rounds its point.
        const float chevron = parting * 0.55f * std::sqrt(place.x * place.x + 1);
        const float tone = markings.At(stir.Origin(place) - vec2(0, chevron)).tone;
        return LoopedRamp(colours, tone + ragged * Fractal(place * vec2(0.55f, 0.7f), seed + 1, 2));
    }

    vec2 FlowAt(vec2 at) const {
        vec2 flow = lie + vec2(parting * std::tanh((at.x / size.x - 0.5f) * 4), 0) + tousle * Drift(at / 330.0f, seed);
        for (const vec2 whorl : whorls) {
            // Adding 1 avoids a division by zero at the whorl's very centre.
            const float reach = distance(at, whorl) + 1;
            // Pushes hairs outwards with a twist of 0.75 radians. At 6 it outweighs the general
            // lie close by, and at 330 pixels about 2.2 is left.
            flow += Turned((at - whorl) / reach, Heading(0.75f)) * 6.0f * Bell(reach, 330);
        }
        return normalize(flow);
    }

    void DrawClump(Image& image, float light) {
        const float length = hairLength * chance.Between(0.7f, 1.3f);
        const vec2 lean = Heading(tousle * chance.Between(-0.7f, 0.7f));
        // Roots may lie up to a hair's length outside, so the picture's edges are covered as
        // thickly as its middle.
        vec2 spine[SEGMENTS + 1]{chance.Within(vec2(-hairLength), size + hairLength)};
        for (int at = 0; at < SEGMENTS; ++at)
            spine[at + 1] = spine[at] + Turned(FlowAt(spine[at]), lean) * length / float(SEGMENTS);
        light *= chance.Between(0.92f, 1.08f) + 0.13f * Noise(spine[0] / 420.0f, seed + 2);

        for (int hair = 0; hair < HAIRS_PER_CLUMP; ++hair) {
            const vec2 root = Heading(chance.Between(0, TURN)) * 0.24f * hairLength;
            // The square root spreads the roots evenly over a disc; without it they would crowd at
            // the centre.
            const vec2 offset = root * std::sqrt(chance.Between(0, 1));
            const vec2 wisp = chance.Within(vec2(-1), vec2(1)) * 0.07f * length;
            // Read once, at the middle of the spine, so a hair keeps one coat colour even where it
            // crosses a marking's border.
            const vec3 coat = CoatAt(spine[SEGMENTS / 2] + offset);
            // Lighter coats get more tipped hairs: with a share of 0.12 and a green of 0.5 the
            // likelihood is 0.09.
            const bool isTipped = chance.Happens(tipShare * (0.25f + coat.g));
            const vec3 tip = isTipped ? vec3(chance.Pick(tipColours)) : coat;
            const float shine = light * chance.Between(0.88f, 1.14f);
            // Hairs draw together towards the tip, where a pinch of 0.45 leaves 0.55 of the
            // offset, while each one's own wisp grows from nothing.
            const auto pointAt = [&](int at) {
                const float along = float(at) / SEGMENTS;
                return spine[at] + offset * (1 - pinch * along * along) + wisp * along * along;
            };
            for (int at = 0; at < SEGMENTS; ++at) {
                const float along = (at + 0.5f) / SEGMENTS;
                const vec3 colour =
                    Lit(mix(coat, tip, smoothstep(0.35f, 0.7f, along)), shine * (0.76f + 0.42f * along));
                // Fades the root in: the first three segments show at 0.25, 0.75 and 1. Scaling
                // the opaque colour keeps it premultiplied.
                const float showing = min(along * 4, 1.0f);
                DrawLine(image, pointAt(at), pointAt(at + 1), hairWidth * (1.05f - along * along * 0.9f),
                         Opaque(min(colour, 1.0f)) * showing);
            }
        }
    }

    vec2 size;
    int seed;
    Stir stir;
    Pattern markings;
    float ragged;
    std::vector<vec4> colours;
    std::vector<vec4> tipColours;
    float tipShare;
    float hairLength;
    float hairWidth;
    float pinch;
    float tousle;
    vec2 lie;
    float parting;
    std::vector<vec2> whorls;
    Chance chance;
};

Image PaintFur(const Recipe& recipe, ivec2 size) {
    return Fur(recipe, size).Draw();
}

const Painter FUR{"fur", PaintFur};

}  // namespace
}  // namespace Bake
