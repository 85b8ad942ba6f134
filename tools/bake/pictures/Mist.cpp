/*
 * Paints a scene through steamed glass. Running drops first clear trails, which decide where the
 * steam is thin and where small droplets may not settle. Droplets are then placed without crowding
 * and drawn last, each as a lens onto the lightly blurred scene. Runners are used twice, for their
 * trails and for the large drops at the trails' lower ends.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

/// A lens of water: the scene upside down, with a dark upper rim, a bright lower crescent and one glint.
void DrawDroplet(Image& glass, const Image& scene, vec2 centre, float radius, int seed) {
    // Larger drops hang longer: a radius of 32 gives 1.2.
    const float sag = 1 + radius / 160;
    glass.EachNear(centre, radius * 1.5f + 2, [&](vec2 at, vec4& pixel) {
        vec2 offset = (at - centre) / vec2(radius, radius * sag);
        // Narrows the top and widens the bottom, since y points down.
        offset.x *= 1 - (sag - 1) * offset.y;
        offset += 0.07f * Drift(offset * 0.8f + centre, seed);
        const float out = length(offset);
        // Shades the glass around the drop, a little lower than the drop itself, before the water
        // covers it.
        pixel *= Opaque(vec3(1 - 0.3f * (1 - smoothstep(0.85f, 1.25f, distance(offset, vec2(0.05f, 0.14f))))));

        const float rim = smoothstep(0.5f, 1.0f, out);
        // The minus turns the scene over. A radius of 20 looks 260 pixels away per unit of offset,
        // and twice that at the rim.
        vec3 water =
            mix(vec3(scene.Sample(centre - offset * (120 + radius * 7) * (1 + rim))) * 1.25f, vec3(pixel), 0.3f);
        water *= 1 - 0.85f * rim * smoothstep(-0.7f, 0.4f, -offset.y);
        const float crescent = Bell(out - 0.76f, 0.15f) * smoothstep(0.15f, 0.8f, offset.y + 0.25f * offset.x);
        const float glint = Bell(distance(offset, vec2(-0.3f, -0.42f)), 0.13f + 0.5f / radius);
        water = Screen(min(water, 1.0f), min(vec3(1, 0.88f, 0.9f) * 0.68f * crescent + 1.2f * glint, 1.0f));
        pixel = mix(pixel, Opaque(water), Coverage((1 - out) * radius));
    });
}

/// Draws into `trails` the path that a running drop has cleared, up from where it is now.
void DrawTrail(Image& trails, vec2 drop, float radius, float length, int seed) {
    constexpr float STEP = 6;
    const auto pointAt = [&](float up) { return drop + vec2(9 * Fractal({up / 130, 0.0f}, seed, 2), -up); };
    for (float up = 0; up < length; up += STEP) {
        // Tapers from 0.95 of the radius to about 0.15. Each stroke begins where the last ended,
        // so the trail has no gaps.
        DrawLine(trails, pointAt(up), pointAt(up + STEP), radius * (0.95f - 0.8f * up / length), vec4(1));
    }
}

/// A scene behind a steamed-up window with rain on it.
Image PaintMist(const Recipe& recipe, ivec2 size) {
    const Image scene = Paint(recipe["scene"], size);
    const vec4 haze = recipe["haze"].Colour();
    const int seed = SeedOf(recipe);
    Chance chance(seed);

    Image trails(size);
    const auto runners = Scatter(chance, size, recipe["runs"].Integer({0, 100}), 200);
    for (const vec2 drop : runners) DrawTrail(trails, drop, 20, chance.Between(250, 700), static_cast<int>(drop.x));
    trails = Blurred(trails, 1.5f);

    const Image soft = Blurred(scene, 5);
    Image glass = Blurred(scene, 30);
    glass.Each([&](vec2 at, vec4& pixel) {
        const float thickness = haze.a * (1 + 0.3f * Fractal(at / 380.0f, seed, 3) + 0.25f * Noise(at / 2.2f, seed));
        // A trail swaps up to 90% of the steamed view for the soft one.
        pixel = mix(mix(pixel, Opaque(haze), thickness), soft[at], trails[at].a * 0.9f);
    });

    Plane taken(size);
    std::vector<vec3> droplets;
    const auto place = [&](vec2 centre, float radius) {
        bool hasRoom = true;
        taken.EachNear(centre, radius, [&](vec2, float cell) { hasRoom &= cell == 0; });
        if (!hasRoom) return;
        // Reserves more than the drop's own radius, which keeps later drops a little apart.
        taken.EachNear(centre, radius * 1.3f,
                       [&](vec2 at, float& cell) { cell += distance(at, centre) < radius * 1.3f; });
        droplets.emplace_back(centre, radius);
    };
    // Runners claim their room before the small droplets can.
    for (const vec2 drop : runners) place(drop, chance.Between(21, 30));
    for (int count = recipe["droplets"].Integer({0, 50000}), index = 0; index < count; ++index) {
        const vec2 centre = chance.Within(vec2(0), size);
        // The random threshold gives the empty patches ragged borders.
        const bool isClear =
            trails.Sample(centre).a > 0.1f || Noise(centre / 260.0f, seed + 1) < chance.Between(-1.2f, 0.2f);
        // Big ones come first and small ones fill the gaps: attempt 0 has radius 32, attempt 84
        // has 17. Failed attempts count too, so fewer droplets than asked for may appear.
        if (!isClear) place(centre, 2 + 30 / std::sqrt(1 + index / 28.0f));
    }
    for (const vec3 droplet : droplets) DrawDroplet(glass, soft, droplet, droplet.z, seed);
    return glass;
}

const Painter MIST{"mist", PaintMist};

}  // namespace
}  // namespace Bake
