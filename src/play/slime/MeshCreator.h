#pragma once

#include <memory>

#include "content/settings/MeshDeformerSettings.h"
#include "engine/core/Math.h"

namespace Engine {
class Mesh;
}

/// Two opposite corners of a flat area.
struct MeshDeformerBounds {
    Engine::Vec3 leftBottom{0};
    Engine::Vec3 rightUp{0};

    /// For an area that starts at the origin.
    Engine::Vec3 GetMeshCenter() const {
        return {(rightUp.x - leftBottom.x) / 2, rightUp.y, (rightUp.z - leftBottom.z) / 2};
    }
};

/// Builds a flat grid of square cells that faces up. The defaults are every slime's grid.
struct MeshCreator {
    int xSize = MeshDeformerSettings::GRID_COLUMNS;
    int ySize = 1;  ///< The grid's height, in cells.
    int zSize = MeshDeformerSettings::GRID_ROWS;
    float gridResolution = 0.5f;

    std::shared_ptr<Engine::Mesh> CreateMesh() const;
    MeshDeformerBounds GetMeshBounds() const { return {Vertex(0, 0), Vertex(xSize, zSize)}; }

private:
    Engine::Vec3 Vertex(int column, int row) const { return Engine::Vec3(column, ySize, row) * gridResolution; }
    void CreateVertices(Engine::Mesh& mesh) const;
    void CreateTriangles(Engine::Mesh& mesh) const;
};
