#include "engine/render/MeshRenderer.h"

#include "engine/render/Graphics.h"

namespace Engine {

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
