#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Those that share a mesh and a material are one draw call.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Color color = WHITE;  ///< The shader's `aColor`.

    bool AddToPrint(uint64_t& print) const override;

private:
    bool IsSeenBy(const Camera& camera) const override { return mesh && material && Renderer::IsSeenBy(camera); }
    int Queue() const override { return material->queue; }
    BatchKey Key() const override { return {material.get(), mesh.get()}; }
    void Draw(const Mat4& viewProjection, std::span<Renderer* const> batch) override;
};

}  // namespace Engine
