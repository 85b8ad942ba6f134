#pragma once

#include <cstdint>

#include "bake/paint/Image.h"

namespace Bake {

/// A repeatable stream of random numbers. The order in which C++ evaluates arguments is open, so draw one per
/// statement.
class Chance {
public:
    explicit Chance(uint32_t seed) : state(seed * 0x9e3779b9u) {}

    float Between(float least, float most);
    vec2 Within(vec2 least, vec2 most);
    /// Mostly near `least`, and the more so the greater `bias` is.
    float MostlySmall(float least, float most, float bias = 3);
    bool Happens(float likelihood) { return Between(0, 1) < likelihood; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Between(0, 1) * items.size())];
    }

private:
    uint32_t state;
};

/// A number from 0 up to 1 that belongs to a grid cell.
float Hash(ivec2 cell, int seed);

/// Smooth, from about -1 to 1, with features one unit wide.
float Noise(vec2 at, int seed);
/// Noise with finer and finer octaves added, each `gain` times as strong as the last.
float Fractal(vec2 at, int seed, int octaves, float gain = 0.5f);
/// A smooth offset to bend a pattern with.
vec2 Drift(vec2 at, int seed);

/// The patch of a tiling that holds some point.
struct Cell {
    vec2 centre;
    /// The distance to the patch's border.
    float edge;
    /// As `edge`, but with the patch's corners rounded off.
    float roundEdge;
    /// From 0 to 1, and the same all over the patch.
    float tone;
};

/// Irregular patches about one unit wide.
Cell ScatteredCell(vec2 at, int seed);
/// Equal pentagons, four to a unit square.
Cell PentagonCell(vec2 at, int seed);

/// Points in a box, at least `gap` apart: as many of `count` as find room.
std::vector<vec2> Scatter(Chance& chance, vec2 extent, int count, float gap);

}  // namespace Bake
