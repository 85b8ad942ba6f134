/*
 * Cuts triangle meshes to convex regions, sectors and other meshes. Each source triangle is copied
 * into a small Polygon, trimmed by one half-plane after another, and written out as a fan. ToRect
 * and ToSector choose planes for ToHalfPlanes, while ToStencil cuts against triangles. Results are
 * appended while the source is still being read, so `result` has to be a different mesh.
 */
#include "engine/ui/geometry/Clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Clipping {
namespace {

float Distance(const HalfPlane& plane, const UiVertex& vertex) {
    return glm::dot(plane.normal, vertex.position) - plane.offset;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A triangle and what cutting makes of it.
class Polygon {
public:
    Polygon(const UiMesh& mesh, size_t firstIndex) {
        for (size_t i = 0; i < 3; ++i) Add(mesh.vertices[mesh.indices[firstIndex + i]]);
    }

    std::span<UiVertex> Vertices() { return {vertices.data(), count}; }

    Rect Bounds() {
        Vec2 min = vertices[0].position;
        Vec2 max = min;
        for (const UiVertex& vertex : Vertices()) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return {min, max - min};
    }

    void Cut(const HalfPlane& plane) {
        // Reads from a copy, since the kept vertices are written back into the same array.
        Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const UiVertex& from = whole.vertices[i];
            const UiVertex& to = whole.vertices[(i + 1) % whole.count];
            const float fromDistance = Distance(plane, from);
            const float toDistance = Distance(plane, to);
            if (fromDistance >= 0) Add(from);
            // Either there is no crossing, or an end lies exactly on the line and is added as a
            // vertex in its own right. Past this the signs differ, so the divisor is not zero:
            // distances 3 and -1 give t = 3/4.
            if (fromDistance * toDistance >= 0) continue;
            const float t = fromDistance / (fromDistance - toDistance);
            Add({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                 glm::mix(from.color, to.color, t)});
        }
    }

    /// Cuts to a triangle of either winding, and takes on its alpha.
    void CutToTriangle(const Polygon& triangle) {
        const auto corner = [&](int i) { return triangle.vertices[i % 3].position; };
        const float area = Cross(corner(1) - corner(0), corner(2) - corner(0));
        // A sliver has no usable weights. With no vertices left, the unset edges are not read.
        if (std::abs(area) < 1e-4f) count = 0;

        // Scaled so that the distance from an edge is the weight of the corner opposite.
        std::array<HalfPlane, 3> edges;
        for (int i = 0; i < 3 && count > 0; ++i) {
            const Vec2 along = corner(i + 2) - corner(i + 1);
            // Dividing by the signed area turns the normal inwards for both windings. For corners
            // (0,0), (4,0), (0,4) the area term is 16, and the edge opposite (0,0) measures a
            // distance of 1 there.
            const Vec2 normal = Vec2(-along.y, along.x) / area;
            edges[i] = {normal, glm::dot(normal, corner(i + 1))};
            Cut(edges[i]);
        }
        for (UiVertex& vertex : Vertices()) {
            float alpha = 0;
            for (int i = 0; i < 3; ++i) alpha += Distance(edges[i], vertex) * triangle.vertices[i].color.a;
            vertex.color.a *= std::clamp(alpha, 0.0f, 1.0f);
        }
    }

    void AddTo(UiMesh& mesh) const {
        if (count < 3) return;
        const uint32_t first = mesh.NextIndex();
        mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.begin() + count);
        // Cutting a triangle by half-planes leaves it convex, so a fan from the first vertex
        // covers it.
        for (uint32_t i = 2; i < count; ++i) mesh.AddTriangle(first, first + i - 1, first + i);
    }

private:
    void Add(const UiVertex& vertex) {
        if (count < vertices.size()) vertices[count++] = vertex;
    }

    // A cut adds at most one vertex to a convex outline, so eight leaves room for five cuts of a
    // triangle; further vertices are dropped.
    std::array<UiVertex, 8> vertices;
    size_t count = 0;
};

}  // namespace

void ToHalfPlanes(const UiMesh& source, std::span<const HalfPlane> planes, UiMesh& result) {
    for (size_t i = 0; i < source.indices.size(); i += 3) {
        Polygon polygon(source, i);
        for (const HalfPlane& plane : planes) {
            const auto isOutside = [&](const UiVertex& vertex) { return Distance(plane, vertex) < 0; };
            if (std::ranges::any_of(polygon.Vertices(), isOutside)) polygon.Cut(plane);
        }
        polygon.AddTo(result);
    }
}

void ToRect(const UiMesh& source, const Rect& rect, UiMesh& result) {
    const HalfPlane sides[] = {
        {{1, 0}, rect.min.x}, {{0, 1}, rect.min.y}, {{-1, 0}, -rect.Max().x}, {{0, -1}, -rect.Max().y}};
    ToHalfPlanes(source, sides, result);
}

void ToSector(const UiMesh& source, Vec2 centre, float share, UiMesh& result) {
    const auto clockwiseOf = [centre](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 normal(std::cos(angle), -std::sin(angle));
        return HalfPlane{normal, glm::dot(normal, centre)};
    };
    // Only a sector of up to half a turn is convex.
    for (const float from : {0.0f, 0.5f}) {
        if (share <= from) break;
        // A share of 0.75 takes two passes: the right half, then the lower left quarter. Each side
        // keeps what is clockwise of its ray, and the extra half turn flips the closing one so
        // that it keeps what comes before the share's end.
        const HalfPlane sides[] = {clockwiseOf(from), clockwiseOf(std::min(share, from + 0.5f) + 0.5f)};
        ToHalfPlanes(source, sides, result);
    }
}

void ToStencil(const UiMesh& source, const UiMesh& stencil, const Rect& clear, UiMesh& result) {
    for (size_t i = 0; i < source.indices.size(); i += 3) {
        Polygon triangle(source, i);
        const Rect bounds = triangle.Bounds();
        if (Encloses(clear, bounds)) {
            triangle.AddTo(result);
            continue;
        }
        for (size_t k = 0; k < stencil.indices.size(); k += 3) {
            Polygon opening(stencil, k);
            if (!opening.Bounds().Overlaps(bounds)) continue;
            // Each stencil triangle yields its own piece, so where two of them overlap the source
            // is added twice.
            Polygon piece = triangle;
            piece.CutToTriangle(opening);
            piece.AddTo(result);
        }
    }
}

}  // namespace Engine::Clipping
