#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct UiMesh;

struct Shadow {
    float drop = 0;  ///< How far below the shape it falls.
    float blur = 0;
    Color color = CLEAR;

    bool operator==(const Shadow&) const = default;
};

/// A line along the inside of a shape's edge.
struct Rim {
    float width = 0;
    Color color = WHITE;

    bool operator==(const Rim&) const = default;
};

/// A rectangle, with round corners if wanted, that shows a sprite or else plain colour.
class Image : public Graphic {
public:
    /// A corner radius that makes a pill or a disc.
    static constexpr float ROUND = 1e6f;

    enum class Fit {
        Stretch,  ///< A sprite that has a border is sliced.
        Contain,
        Cover,
    };

    /// How `SetFillAmount` uncovers it: from the left, or clockwise from the top.
    enum class FillMethod { Horizontal, Radial };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// Makes the rectangle a unit for each pixel of the sprite.
    void SetNativeSize();
    void SetFit(Fit value) { Change(fit, value); }

    /// Draws with a shader of its own. The sprite's texture, if there is one, stands in for `_MainTex`.
    void SetMaterial(std::shared_ptr<Material> value) { Change(material, std::move(value)); }

    void SetCornerRadius(float value) { Change(cornerRadius, value); }
    /// Multiplies the colour.
    void SetGradient(Color top, Color bottom);
    /// Above zero, only a band of this width along the edge is drawn: a frame or a ring.
    void SetStrokeWidth(float value) { Change(strokeWidth, value); }
    void SetRim(Rim value) { Change(rim, value); }
    void SetShadow(Shadow value) { Change(shadow, value); }

    void SetFillAmount(float share) { Change(fillAmount, glm::clamp(share, 0.0f, 1.0f)); }
    void SetFillMethod(FillMethod value) { Change(fillMethod, value); }

    float PreferredSize(int axis) override { return sprite ? sprite->rect.size[axis] : 0; }

private:
    void Build(Drawing& drawing) override;
    float Overhang() const override { return shadow.blur + std::abs(shadow.drop); }

    void BuildGlyph(Drawing& drawing) const;
    void BuildShadow(Drawing& drawing, const Rect& area) const;
    void BuildBody(UiMesh& mesh, const Rect& area, float pixel) const;
    void CutToFillAmount(UiMesh& mesh, const Rect& area) const;
    Rect Area() const;
    Rect Uv(const Rect& area) const;
    /// Neither hollow nor see-through, whatever its sprite.
    bool IsSolid() const;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    Fit fit = Fit::Stretch;
    float cornerRadius = 0;
    Color gradientTop = WHITE;
    Color gradientBottom = WHITE;
    float strokeWidth = 0;
    Rim rim;
    Shadow shadow;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
};

}  // namespace Engine
