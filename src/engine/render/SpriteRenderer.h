#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A sprite in its object's x and y. Neighbours that share a texture and a material are one draw call.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;  ///< Null for plain blending.
    Color color = WHITE;

    /// In world units, unrotated.
    Vec2 Size() const { return sprite ? sprite->WorldSize() * Vec2(GetTransform().WorldScale()) : Vec2(0); }

    bool AddToPrint(uint64_t& print) const override;

private:
    const Material& MaterialInUse() const;

    bool IsSeenBy(const Camera& camera) const override { return sprite && color.a > 0 && Renderer::IsSeenBy(camera); }
    int Queue() const override { return MaterialInUse().queue; }
    BatchKey Key() const override { return {&MaterialInUse(), sprite->texture.get()}; }
    std::optional<Rect> PixelBounds(const Mat4& viewProjection) const override;
    void Draw(const Mat4& viewProjection, std::span<Renderer* const> batch) override;
};

}  // namespace Engine
