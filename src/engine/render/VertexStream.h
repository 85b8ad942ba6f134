#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct VertexAttribute {
    /// The locations of the inputs that every shader has.
    static constexpr int POSITION = 0, NORMAL = 1, UV = 2, COLOR = 3, MODEL = 4;

    enum class Type { Float, UnitByte };

    int location;
    int count;
    size_t offset;
    Type type = Type::Float;
};

/// Triangles on the GPU, in a vertex layout of the caller's choice. Main thread.
/// Without them in the layout, `aColor` is white and `aModel` does nothing.
class VertexStream {
public:
    struct Instance {
        Mat4 model;
        Color color;
    };

    VertexStream(size_t vertexSize, std::vector<VertexAttribute> layout);
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;

    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    /// One draw call, with the material last given to `Graphics::Apply`.
    void Draw(size_t firstIndex, size_t indexCount) const;
    void Draw() const { Draw(0, indexCount); }
    /// One draw call, with `aModel` and `aColor` taken from each instance.
    void DrawInstances(std::span<const Instance> instances);

private:
    size_t vertexSize;
    std::vector<VertexAttribute> layout;
    size_t indexCount = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned instanceBuffer = 0;
};

}  // namespace Engine
