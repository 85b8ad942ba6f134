#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Smooths vertices over one triangle network. Only construction allocates.
class MeshSmoother {
public:
    MeshSmoother() = default;
    /// Every index of `triangles` is below `vertexCount`.
    MeshSmoother(size_t vertexCount, std::span<const uint32_t> triangles);

    /// Moves each vertex to the mean of its neighbours, which also shrinks the shape.
    void Laplacian(std::span<Vec3> vertices, int iterations);

    /// Humphrey's classes: a Laplacian pass that is then pushed back toward the shape it began with. `alpha` weighs the
    /// first shape against the previous pass; `beta` weighs a vertex's own drift against its neighbours'.
    void Humphrey(std::span<Vec3> vertices, int iterations, float alpha, float beta);

private:
    Vec3 NeighbourMean(std::span<const Vec3> values, size_t vertex) const;

    std::vector<uint32_t> neighbours;      ///< Those of every vertex, end to end.
    std::vector<uint32_t> firstNeighbour;  ///< Per vertex, and one past the last.
    std::vector<Vec3> initial, previous, drift;
};

}  // namespace Engine
