#include "engine/render/SpriteRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/detail/QuadBatch.h"

namespace Engine {

const Material& SpriteRenderer::MaterialInUse() const {
    static const Material plain;
    return material ? *material : plain;
}

void SpriteRenderer::Draw(const Mat4& viewProjection, std::span<Renderer* const> batch) {
    for (const Renderer* renderer : batch) {
        const auto& member = *static_cast<const SpriteRenderer*>(renderer);
        const Vec2 size = member.sprite->WorldSize();
        QuadBatch::Shared().Add(member.GetTransform().LocalToWorld(), {-member.sprite->pivot * size, size},
                                member.sprite->Uv(), member.color);
    }
    Graphics::Apply(MaterialInUse(), viewProjection, sprite->texture.get());
    QuadBatch::Shared().Flush();
}

}  // namespace Engine
