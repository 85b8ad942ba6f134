/*
 * Grows branching ice over a blurred scene. Ferns draws into its own image as it grows, recursing
 * from stem to branch to barb, while a coarse grid remembers which fern came to each cell first.
 * PaintFrost keeps large and small ferns in separate objects, so they block one another only
 * within a layer, and then combines haze, shadow and frost in a single pass.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

/// Curling ferns of ice, which tend to stop where they meet one another.
class Ferns {
public:
    Ferns(ivec2 size, int seed) : image(size), owners(size / CELL + 1), chance(seed) {}

    void Plant(vec2 root, float angle, float length) {
        // Counts from 1, because 0 marks a cell that no fern has claimed.
        ++fern;
        // Dividing by the length makes the whole turn, at most about 1.8 radians before jitter,
        // the same for short and long ferns.
        Grow(root, angle, length, chance.Between(-1.6f, 1.6f) / length, 2);
    }

    Image image;

private:
    static constexpr int CELL = 10;

    void Grow(vec2 at, float angle, float length, float curl, int levelsLeft) {
        constexpr float STEPS[]{4, 8, 23};
        constexpr float WIDTHS[]{1.05f, 2.4f, 4.4f};
        const float step = STEPS[levelsLeft];
        for (float grown = 0; grown < length && !IsBlocked(at, levelsLeft); grown += step) {
            const float left = 1 - grown / length;
            angle += curl * step * (1.6f - left) + chance.Between(-0.025f, 0.025f);
            const vec2 next = at + Heading(angle) * step;
            DrawLine(image, at, next, WIDTHS[levelsLeft] * (0.45f + 0.55f * left), vec4(chance.Between(0.55f, 0.95f)));
            at = next;
            if (levelsLeft == 0) continue;
            for (const float side : {-1.0f, 1.0f}) {
                const float fullest = levelsLeft == 2 ? length * 0.26f : 17;
                // Branches start at 0.4 of their strength by the root, are fullest a fifth of the
                // way along, and shrink to nothing at the tip.
                const float reach =
                    fullest * std::pow(left, 0.75f) * min(0.4f + 3 * (1 - left), 1.0f) * chance.Between(0.55f, 1.1f);
                // The curl runs against the side the branch leaves on, bending it back along its
                // parent. Adding 20 keeps very short branches from coiling.
                Grow(at, angle + side * chance.Between(0.78f, 0.95f), reach, curl - side * 0.3f / (reach + 20),
                     levelsLeft - 1);
            }
        }
    }

    bool IsBlocked(vec2 at, int levelsLeft) {
        const ivec2 cell = floor(at / float(CELL));
        // Barbs are never blocked and claim nothing. Points off the picture must leave here too,
        // before the unchecked look-up below.
        if (levelsLeft == 0 || cell != clamp(cell, ivec2(0), owners.size - 1)) return false;
        if (owners[cell] == 0) owners[cell] = fern;
        // Tested at each step, so a stem may cross a few foreign cells where a branch soon stops.
        return owners[cell] != fern && chance.Happens(levelsLeft == 2 ? 0.15f : 0.6f);
    }

    Grid<int> owners;
    int fern = 0;
    Chance chance;
};

/// A scene behind a frozen window.
Image PaintFrost(const Recipe& recipe, ivec2 size) {
    const vec4 haze = recipe["haze"].Colour();
    const int seed = SeedOf(recipe);
    const vec2 middle = vec2(size) / 2.0f;
    Chance chance(seed);

    Ferns large(size, seed);
    for (int count = recipe["ferns"].Integer({0, 200}), index = 0; index < count; ++index) {
        const vec2 outward = Heading(index * 2.4f);  // The golden angle spreads them evenly, however many there are.
        // The first half root just outside the border, the rest within the picture.
        const float depth = index < count / 2 ? 1.02f : chance.Between(0.3f, 0.8f);
        // Dividing by the larger part pushes the heading out to a square, so (0.6, 0.8) becomes
        // (0.75, 1), and `middle` stretches that to the picture's border.
        const vec2 root = middle + outward / max(abs(outward.x), abs(outward.y)) * middle * depth;
        const float angle = std::atan2(middle.y - root.y, middle.x - root.x) + chance.Between(-0.7f, 0.7f);
        large.Plant(root, angle, chance.Between(560, 950) * (0.35f + 0.65f * depth));
    }
    Ferns small(size, seed + 1);
    for (const vec2 root : Scatter(chance, size, 800, 36)) {
        const float angle = chance.Between(0, TURN);
        small.Plant(root, angle, chance.Between(90, 240));
    }

    const Image scene = Blurred(Paint(recipe["scene"], size), 34);
    const Image bloom = Blurred(large.image, 13);
    return Image::Of(size, [&](vec2 at) {
        const float thickness = haze.a * (1 + 0.3f * Fractal(at / 300.0f, seed, 4));
        vec3 ice = mix(vec3(scene[at]), vec3(haze), thickness) * (1 + 0.07f * Noise(at / 1.9f, seed));
        // Reading up and to the left drops the shadow down and to the right; Clamped keeps the
        // first rows and columns in range.
        ice *= 1 - 0.28f * large.image.Clamped(at - vec2(2, 3)).a;
        // Halving the position gives each 2 by 2 block one hash, so about 0.15% of the blocks
        // sparkle.
        const float sparkle = Hash(at / 2.0f, seed) > 0.9985f ? 0.7f : 0;
        const float rime = 0.9f * large.image[at].a + 0.27f * small.image[at].a + 0.65f * bloom[at].a + sparkle;
        return Opaque(mix(ice, vec3(0.95f, 0.98f, 1), min(rime, 1.0f)));
    });
}

const Painter FROST{"frost", PaintFrost};

}  // namespace
}  // namespace Bake
