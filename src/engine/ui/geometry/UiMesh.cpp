/*
 * Fills and measures triangle meshes, and does the rectangle arithmetic that cutting and shaping
 * rely on.
 */
#include "engine/ui/geometry/UiMesh.h"

namespace Engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

Rect UiMesh::Bounds() const {
    // An empty mesh has no first vertex to start from.
    if (vertices.empty()) return {};
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return {min, max - min};
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
    const uint32_t first = NextIndex();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({rect.min + rect.size * corner, uv.min + uv.size * corner, color});
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

Rect Inset(const Rect& rect, Vec2 amount) {
    // At most half the size is taken: insetting a width of 10 by 7 leaves zero width at the
    // centre.
    amount = glm::min(amount, rect.size / 2.0f);
    return {rect.min + amount, rect.size - 2.0f * amount};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Spans 0 to 2 and 5 to 6 give min 5 and a size of 0 rather than -3.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    // Lets edges that should coincide differ by float error.
    constexpr float ROUNDING = 0.01f;
    return glm::all(glm::lessThanEqual(outer.min, inner.min + ROUNDING)) &&
           glm::all(glm::greaterThanEqual(outer.Max(), inner.Max() - ROUNDING));
}

}  // namespace Engine
