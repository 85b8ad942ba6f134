/*
 * Paints a floor seen through rippling water by following rays of light. Bends sums waves into an
 * offset for each pixel, GatherLight sends rays along those offsets and adds up where they land,
 * and PaintCaustics shades the floor picture with the result. The bends and the light cover the
 * picture and a margin on every side, so a picture position needs MARGIN added before it is looked
 * up in them.
 */
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

/// Light also arrives from beyond the picture's edges.
constexpr float MARGIN = 96;

/// How far a smooth random sea bends the ray that passes through each pixel.
Grid<vec2> Bends(ivec2 size, float wavelength, int seed) {
    constexpr int WAVES = 36;
    constexpr float FOCUS = 0.34f;
    Chance chance(seed);
    Grid<vec2> bends(size);
    for (int wave = 0; wave < WAVES; ++wave) {
        // Each wave gets its own 1/36 of a half turn and a random place within it, so the
        // directions are spread without being regular.
        const vec2 direction = Heading(PI * (wave + chance.Between(0, 1)) / WAVES);
        const float frequency = TURN / (wavelength * chance.Between(0.55f, 1.6f));
        const float start = chance.Between(0, TURN);
        const vec2 stepAlongRow = Heading(frequency * direction.x);
        for (int y = 0; y < size.y; ++y) {
            // `phase` holds a cosine and sine, turned by a fixed step per pixel to spare a cosine
            // call for each. Starting every row from the exact angle keeps rounding errors from
            // building up down the picture.
            vec2 phase = Heading(start + frequency * direction.y * y);
            for (int x = 0; x < size.x; ++x, phase = Turned(phase, stepAlongRow))
                bends[{x, y}] += direction * phase.x * FOCUS / frequency;
        }
    }
    return bends;
}

/// Counts where the rays land, 1 being even light. Red bends a little less than blue.
Image GatherLight(const Grid<vec2>& bends) {
    constexpr vec3 DISPERSION{0.965f, 1, 1.035f};
    constexpr int RAYS_ACROSS = 2;
    Image light(bends.size);
    for (int y = 0; y < bends.size.y * RAYS_ACROSS; ++y) {
        for (int x = 0; x < bends.size.x * RAYS_ACROSS; ++x) {
            const vec2 ray = (vec2(x, y) + 0.5f) / float(RAYS_ACROSS);
            const vec2 bend = bends.Sample(ray);
            for (int channel = 0; channel < 3; ++channel) {
                const vec2 hit = ray + bend * DISPERSION[channel];
                // Shares a ray among the pixels that a one-pixel square round its hit overlaps. A
                // hit at (10.75, 5.5) gives 0.75 to the pixel centred on 10.5 and 0.25 to the one
                // on 11.5. Rays that land outside are dropped.
                light.EachNear(hit, 0.5f, [&](vec2 at, vec4& sum) {
                    const vec2 share = max(1.0f - abs(at - hit), 0.0f);
                    sum[channel] += share.x * share.y / (RAYS_ACROSS * RAYS_ACROSS);
                });
            }
        }
    }
    return Blurred(light, 1.3f);
}

/// A pool's floor of small tiles, as a brightness.
float Tiles(vec2 at, int seed) {
    const vec2 edge = 0.5f - abs(fract(at) - 0.5f);
    return mix(0.8f, 0.95f + 0.1f * Hash(floor(at), seed), smoothstep(0.012f, 0.05f, min(edge.x, edge.y)));
}

/// Another picture seen through rippling, sunlit water.
Image PaintCaustics(const Recipe& recipe, ivec2 size) {
    const Image bed = Paint(recipe["floor"], size);
    const float tile = recipe["tile"].Number({0, 1000}, 0);
    const int seed = SeedOf(recipe);
    const Grid<vec2> bends = Bends(vec2(size) + 2 * MARGIN, recipe["wavelength"].Number({40, 400}), seed);
    const Image light = GatherLight(bends);
    const Image glow = Blurred(light, 16);
    return Image::Of(size, [&](vec2 at) {
        const vec2 seen = at + bends[at + MARGIN] * 0.16f;
        const vec3 sun = light[at + MARGIN];
        // A tile size of 0 leaves the floor plain, and the test also guards the division.
        const vec3 colour =
            vec3(bed.Sample(seen)) * (tile > 0 ? Tiles(seen / tile, seed) : 1) * (0.8f + 0.2f * min(sun, 1.3f));
        const vec3 excess = max(sun - 0.8f, 0.0f) * 0.26f + max(vec3(glow[at + MARGIN]) - 0.7f, 0.0f) * 0.15f;
        // The exponential squeezes unbounded excess light into 0 to 1, the range in which Screen
        // cannot pass white.
        return Opaque(Screen(min(colour, 1.0f), 1.0f - exp(-excess * vec3(0.8f, 1.25f, 1.25f))));
    });
}

const Painter CAUSTICS{"caustics", PaintCaustics};

}  // namespace
}  // namespace Bake
