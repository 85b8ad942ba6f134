/*
 * Reads or builds triangle meshes and brings them to the GPU when they are drawn. The vectors on
 * the CPU are the source of truth: `MarkChanged` only sets a flag, and the next `Stream` call
 * packs them into interleaved vertices and uploads them. Code that edits a mesh after a draw must
 * therefore mark it, or the old vertices stay on screen.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

// The layout of one vertex in the buffer. The attributes in `Stream` take their offsets from it,
// so both must change together.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Cuts a flat list of numbers into vectors. Left-over numbers are dropped: 7 floats read as `Vec3`
// give 2 vectors. A missing key gives none.
template <class Vector>
std::vector<Vector> ReadVectors(const Json& fields, const char* key) {
    const auto numbers = fields.value(key, std::vector<float>());
    std::vector<Vector> vectors(numbers.size() / Vector::length());
    for (size_t i = 0; i < vectors.size() * Vector::length(); ++i) {
        vectors[i / Vector::length()][int(i % Vector::length())] = numbers[i];
    }
    return vectors;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Read(AssetReader& reader) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = reader.Name();
    mesh->vertices = ReadVectors<Vec3>(reader.Fields(), "vertices");
    mesh->normals = ReadVectors<Vec3>(reader.Fields(), "normals");
    mesh->uv = ReadVectors<Vec2>(reader.Fields(), "uv");
    reader.Fields().at("triangles").get_to(mesh->triangles);
    const auto isOutside = [&](uint32_t index) { return index >= mesh->vertices.size(); };
    // `RecalculateNormals` indexes the vertices unchecked, so each index has to be below their
    // count.
    if (mesh->triangles.size() % 3 != 0 || std::ranges::any_of(mesh->triangles, isOutside)) {
        return reader.Fail("its triangles do not fit its vertices");
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(float side) {
    const float half = side / 2;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-half, 0, -half}, {half, 0, -half}, {-half, 0, half}, {half, 0, half}};
    mesh->normals.assign(4, UP);
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both triangles wind so that the cross product in `RecalculateNormals` points to +y, as the
    // normals above do.
    mesh->triangles = {0, 2, 1, 1, 2, 3};
    return mesh;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Left unnormalised, the cross product is twice the triangle's area long, which is what
        // weights the sum by area.
        const Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& normal : normals) {
        const float squared = glm::dot(normal, normal);
        // A vertex without triangles, or whose faces cancel out, has no direction to normalise and
        // gets `UP`.
        normal = squared > 1e-20f ? normal * glm::inversesqrt(squared) : UP;
    }
    MarkChanged();
}

void Mesh::MarkChanged() {
    changed = true;
    Graphics::MarkContentChanged();
}

VertexStream& Mesh::Stream() {
    if (!stream) {
        stream = std::make_unique<VertexStream>(
            sizeof(MeshVertex),
            std::vector<VertexAttribute>{{VertexAttribute::POSITION, 3, offsetof(MeshVertex, position)},
                                         {VertexAttribute::NORMAL, 3, offsetof(MeshVertex, normal)},
                                         {VertexAttribute::UV, 2, offsetof(MeshVertex, uv)}});
    }
    // The flag starts true, so the first call uploads, and later ones only after `MarkChanged`.
    if (std::exchange(changed, false)) {
        // Shared by all meshes to reuse its memory, which is one reason to stay on the main
        // thread.
        static std::vector<MeshVertex> packed;
        packed.clear();
        for (size_t i = 0; i < vertices.size(); ++i) {
            packed.push_back({vertices[i], i < normals.size() ? normals[i] : UP, i < uv.size() ? uv[i] : Vec2(0)});
        }
        stream->Upload(std::as_bytes(std::span(packed)), triangles);
    }
    return *stream;
}

}  // namespace Engine
