#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color = WHITE;
};

inline constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

/// Flat triangles. Clearing keeps the memory, so that a mesh in steady use allocates nothing.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    bool Empty() const { return indices.empty(); }
    void Clear();
    Rect Bounds() const;

    uint32_t NextIndex() const { return uint32_t(vertices.size()); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// The four vertices go round the quad.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
    void AddRect(const Rect& rect, const Rect& uv = WHOLE_TEXTURE, Color color = WHITE);
};

/// A negative amount grows the rectangle; it never shrinks past its centre.
Rect Inset(const Rect& rect, Vec2 amount);
bool Encloses(const Rect& outer, const Rect& inner);
/// Of no size when the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace Engine
