#pragma once

#include "engine/render/VertexStream.h"

namespace Engine {

/// Gathers tinted, textured quads for one draw call. Its buffers are kept, so a steady frame allocates nothing.
class QuadBatch {
public:
    static QuadBatch& Shared() {
        static QuadBatch batch;
        return batch;
    }

    /// `place` lies in the x and y of `space`.
    void Add(const Mat4& space, const Rect& place, const Rect& uv, Color color) {
        const auto first = uint32_t(vertices.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            vertices.push_back({space * Vec4(place.min + place.size * corner, 0, 1), uv.min + uv.size * corner, color});
        }
        for (const uint32_t corner : {0, 2, 1, 1, 2, 3}) indices.push_back(first + corner);
    }

    void Flush() {
        stream.Upload(std::as_bytes(std::span(vertices)), indices);
        stream.Draw();
        vertices.clear();
        indices.clear();
    }

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    VertexStream stream{sizeof(Vertex),
                        {{VertexAttribute::POSITION, 3, offsetof(Vertex, position)},
                         {VertexAttribute::UV, 2, offsetof(Vertex, uv)},
                         {VertexAttribute::COLOR, 4, offsetof(Vertex, color)}}};
};

}  // namespace Engine
