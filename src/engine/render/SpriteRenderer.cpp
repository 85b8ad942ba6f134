/*
 * Turns sprites into tinted quads, gathered so that a whole batch costs one draw call. Draw adds a
 * quad for each member to the shared QuadBatch, then applies one material and one texture and
 * flushes. That works because Key, in the header, pairs these two.
 */
#include "engine/render/SpriteRenderer.h"

#include <limits>

#include "engine/core/Hash.h"
#include "engine/render/Graphics.h"
#include "engine/render/detail/QuadBatch.h"

namespace Engine {

// Addresses catch a swapped sprite, texture or material; the values catch a sprite edited in
// place. The border is left out, as Draw does not use it.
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

std::optional<Rect> SpriteRenderer::PixelBounds(const Mat4& viewProjection) const {
    const Vec2 size = sprite->WorldSize();
    const Vec2 low = -sprite->pivot * size;
    const Mat4 toClip = viewProjection * GetTransform().LocalToWorld();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {low, low + Vec2(size.x, 0), low + Vec2(0, size.y), low + size}) {
        const Vec4 clip = toClip * Vec4(corner, 0, 1);
        // Negated so that a NaN w is turned away too.
        if (!(clip.w > 0)) return std::nullopt;  // Behind the eye, where the corners do not bound it.
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(Graphics::TargetSize());
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // From 10.3 to 20.6 this gives a start of 9 and a size of 13, which leaves a spare pixel on
    // each side.
    return Rect{glm::floor(min) - 1.0f, glm::ceil(max) - glm::floor(min) + 2.0f};  // A pixel's rounding aside.
}

// One shared default, so that renderers without a material give Key the same address and can be
// batched.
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
    // Goes before the flush, which draws with the material last applied.
    Graphics::Apply(MaterialInUse(), viewProjection, sprite->texture.get());
    QuadBatch::Shared().Flush();
}

}  // namespace Engine
