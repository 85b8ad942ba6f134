/*
 * Derives repeatable random numbers from seeds and grid cells, and builds noise, tilings and
 * scattered points on them. The functions that take a position and a seed keep nothing between
 * calls, so pixels may be worked out in any order. Chance counts its draws instead, so one draw
 * more or fewer changes those after it. Both tilings only list the sites near a point and leave
 * the measuring to NearestCell.
 */
#include "bake/paint/Noise.h"

#include <algorithm>
#include <array>
#include <span>

namespace Bake {
namespace {

uint32_t Mixed(uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

uint32_t Bits(ivec2 cell, int seed) {
    return Mixed(uint32_t(cell.x) * 0x8da6b343u + uint32_t(cell.y) * 0xd8163841u + uint32_t(seed) * 0xcb1ab31fu);
}

float Fraction(uint32_t bits) {
    // Keeps 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
    // Chance::Pick relies on that to stay inside its list.
    return (bits >> 8) * 0x1p-24f;
}

/// A point of the unit square.
vec2 Spot(ivec2 cell, int seed) {
    const uint32_t bits = Bits(cell, seed);
    return vec2(bits & 0xffff, bits >> 16) * 0x1p-16f;
}

Cell NearestCell(vec2 at, std::span<const vec2> sites, int seed) {
    constexpr float CORNER_SHARPNESS = 18;
    const vec2 centre = *std::ranges::min_element(sites, {}, [&](vec2 site) { return dot(site - at, site - at); });
    float edge = 1;
    float nearness = 0;
    for (const vec2 site : sites) {
        if (site == centre) continue;
        // The distance to the line midway between the two sites: 0.5 at the centre itself when the
        // neighbour is 1 away.
        const float border = dot((site + centre) * 0.5f - at, normalize(site - centre));
        edge = min(edge, border);
        nearness += std::exp(-CORNER_SHARPNESS * border);
    }
    // The logarithm makes a soft minimum: one neighbour at 0.3 gives 0.3, but two give about 0.26,
    // which rounds the corner.
    return {centre, edge, -std::log(nearness) / CORNER_SHARPNESS, Hash(floor(centre * 37.0f + 0.31f), seed)};
}

}  // namespace

float Chance::Between(float least, float most) {
    return mix(least, most, Fraction(Mixed(++state)));
}

vec2 Chance::Within(vec2 least, vec2 most) {
    const float x = Between(least.x, most.x);
    return {x, Between(least.y, most.y)};
}

float Chance::MostlySmall(float least, float most, float bias) {
    return mix(least, most, std::pow(Between(0, 1), bias));
}

float Hash(ivec2 cell, int seed) {
    return Fraction(Bits(cell, seed));
}

float Noise(vec2 at, int seed) {
    const ivec2 cell = floor(at);
    const vec2 part = at - vec2(cell);
    const vec2 eased = part * part * part * (part * (part * 6.0f - 15.0f) + 10.0f);
    // A corner's slope adds nothing at the corner itself, so the noise is 0 at whole positions.
    const auto rise = [&](ivec2 corner) { return dot(Spot(cell + corner, seed) - 0.5f, part - vec2(corner)); };
    return 3.2f * mix(mix(rise({0, 0}), rise({1, 0}), eased.x), mix(rise({0, 1}), rise({1, 1}), eased.x), eased.y);
}

float Fractal(vec2 at, int seed, int octaves, float gain) {
    float sum = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * Noise(at, seed + 31 * octave);
        at = Turned(at, {1.6f, 1.2f}) + 0.37f;  // Twice as fine, and off the last octave's grid.
        strength *= gain;
    }
    return sum;
}

vec2 Drift(vec2 at, int seed) {
    return {Noise(at + 0.29f, seed + 101), Noise(Turned(at, {0.8f, 0.6f}) + 0.61f, seed + 211)};
}

Cell ScatteredCell(vec2 at, int seed) {
    std::array<vec2, 9> sites;
    for (int index = 0; index < 9; ++index) {
        const ivec2 cell = ivec2(floor(at)) + ivec2(index % 3, index / 3) - 1;
        // Staying 0.14 inside its cell keeps each site at least 0.28 from the next, so no two
        // coincide.
        sites[index] = vec2(cell) + 0.14f + 0.72f * Spot(cell, seed);
    }
    return NearestCell(at, sites, seed);
}

Cell PentagonCell(vec2 at, int seed) {
    // The corners of the snub square tiling, whose dual is made of pentagons.
    constexpr float FAR = 0.317f;
    constexpr float NEAR = 0.183f;
    constexpr std::array<vec2, 4> CORNERS{vec2(FAR, NEAR), vec2(-NEAR, FAR), vec2(-FAR, -NEAR), vec2(NEAR, -FAR)};
    std::array<vec2, 36> sites;
    for (int index = 0; index < 36; ++index) {
        sites[index] = round(at) + vec2(index / 4 % 3, index / 12) - 1.0f + CORNERS[index % 4];
    }
    return NearestCell(at, sites, seed);
}

std::vector<vec2> Scatter(Chance& chance, vec2 extent, int count, float gap) {
    constexpr int TRIES_PER_POINT = 12;
    constexpr float FINEST_GRID = 1024;
    // At 0.7 of the gap, a cell's diagonal is 0.99 of it. The lower limit stops a tiny gap from
    // asking for a huge grid.
    const float cellSize = max(gap * 0.7f, extent.y / FINEST_GRID);  // Too small to hold two points.
    // Empty cells hold a point more than `gap` outside the box, so they never count as neighbours.
    Grid<vec2> taken(ivec2(extent / cellSize) + 1, -extent - gap);
    std::vector<vec2> points;
    for (int tries = count * TRIES_PER_POINT; tries > 0 && std::ssize(points) < count; --tries) {
        const vec2 point = chance.Within(vec2(0), extent);
        bool hasRoom = true;
        // Two cells span at least 1.4 gaps, so the search reaches far enough to find a point that
        // is too close.
        taken.EachNear(point / cellSize, 2, [&](vec2, vec2 other) { hasRoom &= distance(point, other) >= gap; });
        if (hasRoom) points.push_back(taken[point / cellSize] = point);
    }
    return points;
}

}  // namespace Bake
