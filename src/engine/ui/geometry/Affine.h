/*
 * Maps points of a plane by two axes and an origin, and composes, inverts and bounds such maps.
 */
#pragma once

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Math.h"

namespace Engine {

/// A transform of the plane: what is left of a 3D one when seen from straight ahead.
struct Affine {
    glm::mat2 axes{1};
    Vec2 origin{0};

    static Affine Of(const Mat4& matrix) { return {glm::mat2(matrix), matrix[3]}; }
    static Affine ScaleAbout(Vec2 centre, float scale) { return {glm::mat2(scale), centre * (1 - scale)}; }

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }
    // The inner transform is applied to a point first.
    Affine operator*(const Affine& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }

    bool IsFlattened() const { return std::abs(glm::determinant(axes)) < 1e-8f; }
    bool IsUpright() const { return axes[0].y == 0 && axes[1].x == 0; }
    bool IsShiftOnly() const { return axes == glm::mat2(1); }

    // A flattened transform has no inverse, so it yields zero instead of infinities.
    Vec2 Undo(Vec2 point) const { return IsFlattened() ? Vec2(0) : glm::inverse(axes) * (point - origin); }

    Rect Bounds(const Rect& rect) const {
        // Absolute axes give the extent of the turned box: after a quarter turn, 4 by 2 becomes 2
        // by 4.
        const Vec2 size = glm::abs(axes[0] * rect.size.x) + glm::abs(axes[1] * rect.size.y);
        return {(*this)(rect.Center()) - size / 2.0f, size};
    }
};

}  // namespace Engine
