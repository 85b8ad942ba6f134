/*
 * Draws a batch of renderers that share a mesh and a material as instances, each with its own
 * transform and colour.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Hash.h"
#include "engine/render/Graphics.h"

namespace Engine {

bool MeshRenderer::AddToPrint(uint64_t& print) const {
    if (!Renderer::AddToPrint(print) || (material && !AddMaterialToPrint(print, *material))) return false;
    HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(mesh.get())));
    HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(material.get())));
    for (int channel = 0; channel < 4; ++channel) HashMix(print, color[channel]);
    return true;
}

// Takes mesh and material from this renderer for the whole batch, which equal keys make right;
// `IsSeenBy` has ruled out nulls. The cast needs each member to be a `MeshRenderer`.
void MeshRenderer::Draw(const Mat4& viewProjection, std::span<Renderer* const> batch) {
    static std::vector<VertexStream::Instance> instances;
    instances.clear();
    for (const Renderer* member : batch) {
        instances.push_back({member->GetTransform().LocalToWorld(), static_cast<const MeshRenderer*>(member)->color});
    }
    Graphics::Apply(*material, viewProjection);
    mesh->Stream().DrawInstances(instances);
}

}  // namespace Engine
