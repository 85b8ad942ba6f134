/*
 * Keeps a scaled copy of a mesh's vertices in arrays that Bullet reads in place, and refits the
 * tree over them when the mesh has moved.
 */
#include "engine/physics/detail/DeformableShape.h"

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/Mesh.h"

namespace Engine {

// `triangles` keeps the addresses of both arrays, so they are filled before it and must not be
// reallocated afterwards. The mesh needs at least one vertex.
DeformableTriangles::DeformableTriangles(const Mesh& mesh, Vec3 scale)
    : scale(scale),
      vertices(mesh.vertices),
      indices(mesh.triangles.begin(), mesh.triangles.end()),
      triangles(int(indices.size() / 3), indices.data(), 3 * sizeof(int), int(vertices.size()), &vertices.front().x,
                sizeof(Vec3)) {
    CopyVertices(mesh);
}

void DeformableTriangles::CopyVertices(const Mesh& mesh) {
    lowest = highest = mesh.vertices.front() * scale;
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = mesh.vertices[i] * scale;
        lowest = glm::min(lowest, vertices[i]);
        highest = glm::max(highest, vertices[i]);
    }
}

void DeformableShape::Refit(const Mesh& mesh) {
    CopyVertices(mesh);
    // The base's own refit finds these bounds by visiting every triangle six more times.
    m_localAabbMin = ToBullet(lowest);
    // The tree quantises its boxes within these bounds, so they must be up to date before the
    // refit.
    m_localAabbMax = ToBullet(highest);
    getOptimizedBvh()->refit(&triangles, m_localAabbMin, m_localAabbMax);
}

}  // namespace Engine
