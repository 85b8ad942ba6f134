/*
 * Paints buttoned leather by first building a surface and then lighting it. UpholsteryAt gives the
 * height and openness of the smooth form at a point; PaintTufted adds grain to both, storing
 * openness while it fills the heights, and then takes normals from the finished heights to shade
 * each pixel.
 */
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

constexpr float BUTTON_RADIUS = 40;

struct Upholstery {
    float height;
    /// Falls from 1 in pleats and around buttons.
    float openness;
};

/// `at` is measured from a button; `diamond` is the width and height of a cushion.
Upholstery UpholsteryAt(vec2 at, vec2 diamond, int seed) {
    const vec2 bent = (at + 5.0f * Drift(at / 170.0f, seed)) / diamond;
    // Buttons sit at whole numbers of these diagonal coordinates. Leaving drift aside, with a
    // diamond of 200 by 200 the point (100, 100) becomes (1, 0), a button halfway between rows and
    // columns. `fromButton` turns the remainder back into pixels.
    const vec2 lattice(bent.x + bent.y, bent.x - bent.y);
    const vec2 offset = lattice - round(lattice);
    const vec2 fromButton = vec2(offset.x + offset.y, offset.x - offset.y) / 2.0f * diamond;
    const float reach = length(fromButton);

    // Zero offset in either coordinate is a pleat, so pleats run from button to button. The small
    // term rounds the bottom of the fold, which would otherwise be a sharp kink.
    const vec2 pleats = sqrt(sin(PI * offset) * sin(PI * offset) + 0.0004f);
    const vec2 padding = 1.0f - exp(-pleats * 3.2f);
    const float button = std::sqrt(max(BUTTON_RADIUS * BUTTON_RADIUS - reach * reach, 0.0f));
    // A button's pull must have faded before the next one's begins, or the border between them shows.
    const float pull = 1 - smoothstep(0.0f, 0.5f * diamond.x * diamond.y / length(diamond), reach);
    const float pit = pull * pull;
    // Dividing by the distance leaves mostly the direction, so the wrinkles radiate from the
    // button. The 1 avoids a division by zero at its centre, and the rounded lattice gives each
    // button different wrinkles.
    const vec2 ray = fromButton / (reach + 1) * 3.4f + round(lattice) * 9.0f;
    const float wrinkles = abs(Noise(ray, seed + 1)) * pull * smoothstep(BUTTON_RADIUS, 75.0f, reach);
    const float cushion = 34 * padding.x * padding.y + 34 * pleats.x * pleats.y - 52 * pit + 9 * wrinkles;
    if (button > 0) return {-48 + button * 0.55f, 0.35f + 0.55f * button / BUTTON_RADIUS};
    const float seam = smoothstep(0.0f, 0.13f, min(pleats.x, pleats.y));
    return {cushion,
            (0.3f + 0.7f * seam) * (1 - 0.5f * pit) * (0.3f + 0.7f * smoothstep(0.0f, 22.0f, reach - BUTTON_RADIUS))};
}

/// Deep-buttoned leather with a pebbled grain.
Image PaintTufted(const Recipe& recipe, ivec2 size) {
    const std::vector<vec4> colours = recipe["colours"].Colours();
    const vec2 diamond = recipe["diamond"].Pair({200, 2000});
    const float grain = recipe["grain"].Number({4, 60}, 13);
    const int seed = SeedOf(recipe);

    Plane openness(size);
    const Plane heights = Plane::Of(size, [&](vec2 at) {
        const Upholstery form = UpholsteryAt(at - vec2(size) / 2.0f, diamond, seed);
        const float pebble =
            smoothstep(-0.05f, 0.3f, ScatteredCell((at + 3.0f * Drift(at / 17.0f, seed)) / grain, seed).roundEdge);
        openness[at] = form.openness * (0.9f + 0.1f * pebble);
        return form.height + 0.038f * grain * pebble + 0.5f * Fractal(at / vec2(60, 25), seed + 2, 2);
    });
    return Image::Of(size, [&](vec2 at) {
        const vec3 normal = NormalOf(Slope(heights, at));
        const vec3 hide = Ramp(colours, 0.35f + heights[at] / 150 + 0.14f * Fractal(at / 190.0f, seed + 3, 4, 0.6f));
        const vec3 body = Lit(hide, (0.22f + 0.76f * Diffuse(normal)) * openness[at]);
        return Opaque(Screen(
            body, vec3(1, 0.88f, 0.74f) * openness[at] * (0.36f * Glint(normal, 70) + 0.12f * Glint(normal, 12))));
    });
}

const Painter TUFTED{"tufted", PaintTufted};

}  // namespace
}  // namespace Bake
