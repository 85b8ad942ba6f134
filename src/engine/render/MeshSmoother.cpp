/*
 * Smooths vertex positions over a fixed triangle network. The constructor turns the triangles into
 * one flat neighbour list with an offset per vertex, and the passes then average over it, using
 * work buffers sized once. The spans passed in must therefore hold no more vertices than the
 * constructor was told.
 */
#include "engine/render/MeshSmoother.h"

#include <algorithm>
#include <numeric>

namespace Engine {

MeshSmoother::MeshSmoother(size_t vertexCount, std::span<const uint32_t> triangles)
    : firstNeighbour(vertexCount + 1), initial(vertexCount), previous(vertexCount), drift(vertexCount) {
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = triangles[first + corner], to = triangles[first + (corner + 1) % 3];
            edges.insert(edges.end(), {{from, to}, {to, from}});
        }
    }
    std::ranges::sort(edges);
    // An edge shared by two triangles occurs twice and would otherwise weigh double in the mean.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (const auto& [from, to] : edges) {
        neighbours.push_back(to);
        ++firstNeighbour[from + 1];
    }
    // Turns counts into offsets: for a single triangle 0, 2, 2, 2 becomes 0, 2, 4, 6, so vertex 1
    // owns entries 2 and 3.
    std::partial_sum(firstNeighbour.begin(), firstNeighbour.end(), firstNeighbour.begin());
}

Vec3 MeshSmoother::NeighbourMean(std::span<const Vec3> values, size_t vertex) const {
    const uint32_t first = firstNeighbour[vertex], last = firstNeighbour[vertex + 1];
    // A vertex without neighbours keeps its value, which also avoids a division by zero.
    if (first == last) return values[vertex];
    Vec3 sum(0);
    for (uint32_t i = first; i < last; ++i) sum += values[neighbours[i]];
    return sum / float(last - first);
}

void MeshSmoother::Laplacian(std::span<Vec3> vertices, int iterations) {
    for (int pass = 0; pass < iterations; ++pass) {
        // Means are taken from this copy, so that no vertex sees neighbours already moved in the
        // same pass.
        std::ranges::copy(vertices, previous.begin());
        for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = NeighbourMean(previous, i);
    }
}

void MeshSmoother::Humphrey(std::span<Vec3> vertices, int iterations, float alpha, float beta) {
    std::ranges::copy(vertices, initial.begin());
    for (int pass = 0; pass < iterations; ++pass) {
        // Exactly one pass, since it leaves in `previous` the positions from just before it, which
        // the drift needs.
        Laplacian(vertices, 1);
        for (size_t i = 0; i < vertices.size(); ++i) drift[i] = vertices[i] - glm::mix(previous[i], initial[i], alpha);
        // Runs after all drifts are known, as it reads the neighbours' too. With `beta` 1 and
        // `alpha` 0 the pass is undone entirely; with both at 1 the vertices return to the first
        // shape.
        for (size_t i = 0; i < vertices.size(); ++i) vertices[i] -= glm::mix(NeighbourMean(drift, i), drift[i], beta);
    }
}

}  // namespace Engine
