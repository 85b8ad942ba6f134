#include "engine/render/SpriteRenderer.h"

#include "engine/core/Hash.h"
#include "engine/render/Graphics.h"
#include "engine/render/detail/QuadBatch.h"

namespace Engine {

bool SpriteRenderer::AddToPrint(uint64_t& print) const {
    if (!Renderer::AddToPrint(print) || !AddMaterialToPrint(print, MaterialInUse())) return false;
    HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(&MaterialInUse())));
    HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(sprite.get())));
    if (sprite) {
        HashMix(print, uint64_t(reinterpret_cast<uintptr_t>(sprite->texture.get())));
        for (const float value : {sprite->rect.min.x, sprite->rect.min.y, sprite->rect.size.x, sprite->rect.size.y,
                                  sprite->pivot.x, sprite->pivot.y, sprite->pixelsPerUnit})
            HashMix(print, value);
    }
    for (int channel = 0; channel < 4; ++channel) HashMix(print, color[channel]);
    return true;
}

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
