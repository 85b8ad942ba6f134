#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/VertexStream.h"

namespace Engine {

class AssetReader;

class Mesh {
public:
    static constexpr std::string_view TYPE = "Mesh";
    static std::shared_ptr<Mesh> Read(AssetReader& reader);

    /// Flat in x and z, facing up, centred on its origin.
    static std::shared_ptr<Mesh> Plane(float side);

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;  ///< One per vertex, or none; `uv` likewise.
    std::vector<Vec2> uv;
    std::vector<uint32_t> triangles;  ///< Clockwise seen from the front.

    /// Each vertex gets the mean of its triangles' normals, weighted by area. Marks the mesh as changed.
    void RecalculateNormals();
    /// To be called after a change to a mesh that has been drawn. The picture counts as changed from then, though the
    /// vertices go to the GPU only when it is next drawn.
    void MarkChanged();

    /// Main thread. Its present state on the GPU.
    VertexStream& Stream();

private:
    bool changed = true;
    std::unique_ptr<VertexStream> stream;
};

}  // namespace Engine
