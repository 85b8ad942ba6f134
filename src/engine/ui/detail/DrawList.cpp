/*
 * Groups meshes into batches by brush and draws each batch with one call. `Add` puts vertices into
 * one shared array and indices into the mesh's batch; `Upload` then strings the batches' indices
 * together, and `Draw` walks them in the same order. A list that has changed must be uploaded
 * before it is drawn.
 */
#include "engine/ui/detail/DrawList.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/ui/detail/UiResources.h"

namespace Engine {

DrawList::DrawList()
    : stream(sizeof(Vertex),
             {{VertexAttribute::POSITION, 2, offsetof(Vertex, position)},
              {VertexAttribute::UV, 2, offsetof(Vertex, uv)},
              {VertexAttribute::COLOR, 4, offsetof(Vertex, premultipliedColor), VertexAttribute::Type::UnitByte}}) {}

void DrawList::Clear() {
    vertices.clear();
    batchCount = 0;
}

void DrawList::Add(const Brush& brush, const UiMesh& mesh, const Rect& bounds) {
    Batch& batch = BatchFor(brush, bounds);
    batch.areas.push_back(bounds);
    const auto first = uint32_t(vertices.size());
    // Mesh indices count from the mesh's own first vertex: with 100 vertices already stored, 2
    // becomes 102.
    for (const uint32_t index : mesh.indices) batch.indices.push_back(first + index);
    for (const UiVertex& vertex : mesh.vertices) {
        const Color color = glm::clamp(vertex.color, 0.0f, 1.0f);
        // Adding a half before the cut to a byte rounds to nearest: 0.5 becomes 128, and 1 stays
        // 255.
        vertices.push_back({vertex.position, vertex.uv, WithAlpha(color * color.a, color.a) * 255.0f + 0.5f});
    }
}

DrawList::Batch& DrawList::BatchFor(const Brush& brush, const Rect& bounds) {
    Batch* earliest = nullptr;
    // Searches from the newest batch back. The brush is compared before the overlap, as a mesh may
    // join a batch that it overlaps, where it is drawn later, but may not slip below one. Given
    // batches A and B, a mesh with A's brush joins A unless it overlaps B.
    for (size_t i = batchCount; i-- > 0;) {
        if (batches[i].brush == brush) earliest = &batches[i];
        if (std::ranges::any_of(batches[i].areas, [&](const Rect& area) { return area.Overlaps(bounds); })) break;
    }
    if (earliest) return *earliest;

    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.brush = brush;
    batch.areas.clear();
    batch.indices.clear();
    return batch;
}

void DrawList::Upload() {
    indices.clear();
    for (const Batch& batch : std::span(batches).first(batchCount)) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    stream.Upload(std::as_bytes(std::span(vertices)), indices);
}

void DrawList::Draw(const UiResources& resources, const Mat4& projection, std::optional<Rect> only) const {
    size_t first = 0;
    for (const Batch& batch : std::span(batches).first(batchCount)) {
        const bool isElsewhere =
            only && std::ranges::none_of(batch.areas, [&](const Rect& area) { return area.Overlaps(*only); });
        if (isElsewhere) {
            // Skipped batches still take up room in the index buffer.
            first += batch.indices.size();
            continue;
        }
        const Brush& brush = batch.brush;
        const Material& material =
            brush.material ? *brush.material : resources.MaterialFor(brush.texture, brush.opaque);
        Graphics::Apply(material, projection, brush.texture);
        stream.Draw(first, batch.indices.size());
        first += batch.indices.size();
    }
}

}  // namespace Engine
