#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/slime/Finish.h"

namespace Bake {
namespace {

/// Crumpled foil: long flat facets at several sizes, each leaning its own way.
Image PaintCrumple(const Recipe& recipe, ivec2 size) {
    constexpr int SIZES = 5;
    const std::vector<vec4> colours = recipe["colours"].Colours();
    const Finish finish(recipe["finish"]);
    const float largest = recipe["facet"].Number({20, 1000});
    const int seed = SeedOf(recipe);
    const auto colourAt = [&](vec2 at) {
        vec2 tilt = 0.1f * Drift(at / largest, seed);
        float openness = 1;
        float facet = largest;
        float lean = 0.42f;
        for (int level = 0; level < SIZES; ++level, facet *= 0.52f, lean *= 0.76f) {
            // Each fold shifts the finer ones, so that they end at it as real creases do.
            const vec2 place =
                Turned(at + tilt * facet * 0.9f, Heading(level * 1.13f + 0.6f)) / vec2(facet * 1.5f, facet * 0.65f);
            const Cell cell = ScatteredCell(place, seed + level);
            const float crumpled = level < 2 ? 1 : smoothstep(-0.6f, 0.5f, Noise(at / (facet * 4), seed + level));
            tilt += lean * crumpled * (Heading(cell.tone * TURN) * 0.55f + (place - cell.centre) * 0.25f);
            openness *= 1 + 0.22f * crumpled * (cell.tone - 0.5f) * Bell(cell.edge * facet, 3);
        }
        return finish.Light(Ramp(colours, at.y / size.y + 0.4f * tilt.x), tilt, openness);
    };
    return Blurred(Image::Of(size, colourAt), 0.6f);
}

const Painter CRUMPLE{"crumple", PaintCrumple};

}  // namespace
}  // namespace Bake
