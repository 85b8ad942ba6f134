/*
 * Paints a landscape by laying ridges over one image in the recipe's order, so a later ridge hides
 * what it overlaps. Each ridge fills the picture from its skyline down, then plants its pines on
 * that same skyline function. Every ridge takes the next seed, so inserting one changes the shape
 * of those after it.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

void DrawPine(Image& image, vec2 foot, float height, vec4 colour, vec4 snow, Chance& chance) {
    const vec2 top = foot - vec2(0, height);
    DrawLine(image, top, foot, 1 + height * 0.008f, colour);
    for (int bough = 0; bough < 40 + height * 0.6f; ++bough) {
        // The square root crowds boughs towards the foot. It peaks near 0.92, so with the factor
        // below, the lowest 15% of the trunk stays bare.
        const float down = std::sqrt(chance.Between(0, 0.85f));
        // The sawtooth makes tiers: reach grows from 60% to 100% within each ninth of the height,
        // then drops back.
        const float reach = chance.Between(-1, 1) * 0.24f * down * height * (0.6f + 0.4f * fract(down * 9));
        const vec2 root = mix(top, foot, down * 0.92f);
        const vec2 tip = root + vec2(reach, abs(reach) * 0.5f);
        const float width = 1 + height * 0.022f * down;
        DrawLine(image, root, mix(root, tip, 0.7f), width, colour);
        DrawLine(image, root, tip, width * 0.5f, colour);
        if (chance.Happens(0.3f))
            DrawLine(image, mix(root, tip, 0.45f) - vec2(0, width / 3), tip - vec2(0, width / 3), width * 0.45f, snow);
    }
}

void DrawRidge(Image& image, const Recipe& ridge, int seed) {
    const vec2 size = image.size;
    const float level = ridge["level"].Number({0, 1.5f}) * size.y;
    const float height = ridge["height"].Number(FRACTION, 0.04f) * size.y;
    const float width = ridge["width"].Number({0.02f, 5}, 0.5f) * size.x;
    const float ruggedness = ridge["ruggedness"].Number(FRACTION, 0);
    const std::vector<vec4> colours = ridge["colours"].Colours();
    const auto skyline = [&](float x) {
        return level + height * Fractal({x / width + 0.3f, 0.4f}, seed, 5, ruggedness);
    };

    for (int x = 0; x < image.size.x; ++x) {
        const float top = skyline(x);
        // Starts a pixel above the skyline so that its edge can be partly covered.
        image.EachIn({x, top - 1}, {x + 1, size.y}, [&](vec2 at, vec4& pixel) {
            // The ramp's start follows the skyline by only 40%, and its end lies a quarter of the
            // picture lower.
            const float down = (at.y - mix(top, level - height, 0.6f)) / (0.25f * size.y);
            pixel = Over(Premultiplied(Ramp(colours, down)) * Coverage(at.y - top), pixel);
        });
    }

    const Recipe pines = ridge["pines"];
    if (!pines) return;
    const vec2 heights = pines["height"].Pair(FRACTION) * size.y;
    const vec4 colour = pines["colour"].Colour();
    const vec4 snow = Premultiplied(pines["snow"].Colour("#00000000"));
    Chance chance(seed);
    for (int count = pines["count"].Integer({1, 1000}), index = 0; index < count; ++index) {
        // With 10 pines on 1000 pixels, pine 3 stands between 270 and 430, so neighbours may swap
        // or overlap.
        const float x = (index + chance.Between(-0.3f, 1.3f)) * size.x / count;
        const float tall = chance.Between(heights.x, heights.y);
        // A fifth of the tree is sunk below the skyline.
        DrawPine(image, {x, skyline(x) + tall * 0.2f}, tall, colour, snow, chance);
    }
}

/// Ridges one before another, the farthest first, under a clear sky.
Image PaintHills(const Recipe& recipe, ivec2 size) {
    Image image(size);
    int seed = SeedOf(recipe);
    for (const Recipe& ridge : recipe["ridges"].SomeItems()) DrawRidge(image, ridge, ++seed);
    return image;
}

const Painter HILLS{"hills", PaintHills};

}  // namespace
}  // namespace Bake
