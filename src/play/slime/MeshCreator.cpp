/*
 * Lays out vertices row by row, then joins them into triangles by index, so both loops must agree
 * on xSize + 1 vertices to a row.
 */
#include "play/slime/MeshCreator.h"

#include "engine/render/Mesh.h"

using namespace Engine;

std::shared_ptr<Mesh> MeshCreator::CreateMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Mesh";
    CreateVertices(*mesh);
    CreateTriangles(*mesh);
    mesh->RecalculateNormals();
    return mesh;
}

void MeshCreator::CreateVertices(Mesh& mesh) const {
    for (int row = 0; row <= zSize; ++row) {
        for (int column = 0; column <= xSize; ++column) {
            mesh.vertices.push_back(Vertex(column, row));
            // Runs from 0 to gridResolution: at 0.5 the far corner gets 0.5, not 1.
            mesh.uv.push_back(Vec2(column, row) * gridResolution / Vec2(xSize, zSize));
        }
    }
}

void MeshCreator::CreateTriangles(Mesh& mesh) const {
    for (int row = 0; row < zSize; ++row) {
        for (int column = 0; column < xSize; ++column) {
            // With xSize 2, the first cell has near 0 and far 3 and gives 0, 3, 1 and 1, 3, 4,
            // wound to face up.
            const uint32_t near = row * (xSize + 1) + column, far = near + xSize + 1;
            mesh.triangles.insert(mesh.triangles.end(), {near, far, near + 1, near + 1, far, far + 1});
        }
    }
}
