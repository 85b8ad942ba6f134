/*
 * Keeps indexed triangles in GL buffers and draws them, once or once per instance. Upload must
 * come first: it makes the vertex array, and until then drawing does nothing. The vertex array
 * remembers the layout and the index buffer, so a plain draw only has to bind it again.
 */
#include "engine/render/VertexStream.h"

#include "engine/render/Graphics.h"
#include "engine/render/detail/Gl.h"

namespace Engine {
namespace {

// Ties the attribute to the vertex array and the array buffer bound at the time, so both must be
// bound first. Bytes are normalized, 255 reading as 1.0. A step of 0 moves on with each vertex, 1
// with each instance.
void Describe(const VertexAttribute& attribute, size_t stride, int instanceStep) {
    const bool isByte = attribute.type == VertexAttribute::Type::UnitByte;
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.count, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                          GLsizei(stride), reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(attribute.location, instanceStep);
}

}  // namespace

VertexStream::VertexStream(size_t vertexSize, std::vector<VertexAttribute> layout)
    : vertexSize(vertexSize), layout(std::move(layout)) {}

VertexStream::~VertexStream() {
    Gl::Release(vertexArray, glDeleteVertexArrays);
    for (const GLuint buffer : {vertexBuffer, indexBuffer, instanceBuffer}) Gl::Release(buffer, glDeleteBuffers);
}

void VertexStream::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    if (!Graphics::IsAvailable()) return;
    Graphics::MarkContentChanged();
    const bool isNew = vertexArray == 0;
    if (isNew) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
    }
    // Goes before the index buffer, whose binding is kept in the vertex array.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
    indexCount = indices.size();
    // New data goes into the same buffers, so the layout described the first time stays valid.
    if (!isNew) return;
    for (const VertexAttribute& attribute : layout) Describe(attribute, vertexSize, 0);
}

void VertexStream::Draw(size_t firstIndex, size_t count) const {
    if (!vertexArray || count == 0 || !Gl::CountDrawCall()) return;
    glBindVertexArray(vertexArray);
    // The offset is in bytes: index 6 lies at 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

void VertexStream::DrawInstances(std::span<const Instance> instances) {
    if (!vertexArray || indexCount == 0 || !Gl::CountDrawCall()) return;
    glBindVertexArray(vertexArray);
    if (!instanceBuffer) {
        glGenBuffers(1, &instanceBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        Describe({VertexAttribute::COLOR, 4, offsetof(Instance, color)}, sizeof(Instance), 1);
        // A matrix input takes four locations, one for each column: 4 to 7, at bytes 0, 16, 32 and
        // 48.
        for (int column = 0; column < 4; ++column) {
            Describe({VertexAttribute::MODEL + column, 4, column * sizeof(Vec4)}, sizeof(Instance), 1);
        }
    }
    // Needed on later calls, as the vertex array does not restore this binding.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, nullptr, GLsizei(instances.size()));
}

}  // namespace Engine
