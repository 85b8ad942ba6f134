#pragma once

#include <glm/glm.hpp>
#include <numbers>
#include <vector>

namespace Bake {

// Pictures are written as shaders are, in the same words.
using namespace glm;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TURN = 2 * PI;

/// A rectangle of values, top row first. Positions are in pixels, so the first pixel's centre is (0.5, 0.5).
template <class T>
struct Grid {
    ivec2 size{0};
    std::vector<T> cells;

    Grid() = default;
    explicit Grid(ivec2 size, T fill = T(0)) : size(size), cells(size.x * size.y, fill) {}

    /// `valueAt(centre)` gives each cell.
    template <class Function>
    static Grid Of(ivec2 size, Function valueAt) {
        Grid grid(size);
        grid.Each([&](vec2 at, T& cell) { cell = valueAt(at); });
        return grid;
    }

    T& operator[](ivec2 at) { return cells[at.y * size.x + at.x]; }
    const T& operator[](ivec2 at) const { return cells[at.y * size.x + at.x]; }
    const T& Clamped(ivec2 at) const { return (*this)[clamp(at, ivec2(0), size - 1)]; }

    T Sample(vec2 at) const {
        const vec2 corner = floor(at - 0.5f);
        const vec2 part = at - 0.5f - corner;
        const ivec2 cell = corner;
        return mix(mix(Clamped(cell), Clamped(cell + ivec2(1, 0)), part.x),
                   mix(Clamped(cell + ivec2(0, 1)), Clamped(cell + 1), part.x), part.y);
    }

    /// Calls `visit(centre, cell)` for the cells that a box touches.
    template <class Function>
    void EachIn(vec2 least, vec2 most, Function visit) {
        const ivec2 first = max(ivec2(floor(least)), 0);
        const ivec2 end = min(ivec2(ceil(most)), size);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) visit(vec2(x, y) + 0.5f, (*this)[{x, y}]);
        }
    }

    template <class Function>
    void Each(Function visit) {
        EachIn(vec2(0), size, visit);
    }

    template <class Function>
    void EachNear(vec2 centre, float reach, Function visit) {
        EachIn(centre - reach, centre + reach, visit);
    }
};

using Plane = Grid<float>;
/// Premultiplied, in gamma space.
using Image = Grid<vec4>;

inline vec4 Opaque(vec3 colour) {
    return {colour, 1};
}

inline vec4 Premultiplied(vec4 colour) {
    return Opaque(colour) * colour.a;
}

inline vec4 Over(vec4 top, vec4 bottom) {
    return top + bottom * (1 - top.a);
}

/// Adds light without ever passing white.
inline vec3 Screen(vec3 colour, vec3 light) {
    return colour + light * (1.0f - colour);
}

/// How much of a pixel a shape covers, from the distance to its edge in pixels, positive inside.
inline float Coverage(float inside) {
    return clamp(inside + 0.5f, 0.0f, 1.0f);
}

/// 1 at 0, and falling away to about a third at `width`.
inline float Bell(float distance, float width) {
    return std::exp(-distance * distance / (width * width));
}

inline vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// `point` turned by the angle of a unit `heading`.
inline vec2 Turned(vec2 point, vec2 heading) {
    return {point.x * heading.x - point.y * heading.y, point.x * heading.y + point.y * heading.x};
}

/// Blends evenly spaced colours, from 0 to 1.
vec4 Ramp(const std::vector<vec4>& colours, float along);
/// As `Ramp`, but returning to the first colour at 1 and repeating.
vec4 LoopedRamp(const std::vector<vec4>& colours, float along);

/// Close to a Gaussian of that deviation, in pixels.
Plane Blurred(Plane plane, float deviation);
Image Blurred(Image image, float deviation);

/// The box from `corner` of `extent` pixels, resampled to `size`.
Image Cropped(const Image& image, vec2 corner, vec2 extent, ivec2 size);
Image Resized(const Image& image, ivec2 size);

/// The rise per pixel, rightwards and downwards.
vec2 Slope(const Plane& heights, ivec2 at);

}  // namespace Bake
