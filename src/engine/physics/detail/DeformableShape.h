#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Mesh;

/// Comes first among the shape's bases, so that the triangles exist before the tree over them is built.
struct DeformableTriangles {
    DeformableTriangles(const Mesh& mesh, Vec3 scale);
    void CopyVertices(const Mesh& mesh);

    Vec3 scale;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    Vec3 lowest{0}, highest{0};
};

/// A copy of a mesh whose search tree is built once, and from then on only has its boxes refitted.
class DeformableShape final : private DeformableTriangles, public btBvhTriangleMeshShape {
public:
    DeformableShape(const Mesh& mesh, Vec3 scale)
        : DeformableTriangles(mesh, scale), btBvhTriangleMeshShape(&triangles, true) {}

    void Refit(const Mesh& mesh);
};

}  // namespace Engine
