#pragma once

#include <optional>
#include "engine/render/VertexStream.h"
#include "engine/ui/detail/Drawing.h"

namespace Engine {

/// Gathers meshes into as few draw calls as their overlaps allow.
class DrawList {
public:
    DrawList();

    void Clear();
    /// The mesh joins the earliest call with its brush that comes after all that it overlaps.
    void Add(const Brush& brush, const UiMesh& mesh, const Rect& bounds);
    void Upload();
    /// `only`, in canvas units, leaves out the calls that lie elsewhere.
    void Draw(const UiResources& resources, const Mat4& projection, std::optional<Rect> only = {}) const;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        glm::vec<4, uint8_t> premultipliedColor;
    };

    struct Batch {
        Brush brush;
        std::vector<Rect> areas;
        std::vector<uint32_t> indices;
    };

    Batch& BatchFor(const Brush& brush, const Rect& bounds);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;  ///< Those from `batchCount` on are only kept for their memory.
    size_t batchCount = 0;
    VertexStream stream;
};

}  // namespace Engine
