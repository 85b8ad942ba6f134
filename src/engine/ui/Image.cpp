/*
 * Turns an image's settings into layers of mesh: first the shadow, then the body, cut to the fill
 * amount, and last the rim. A sprite that comes from a font is drawn as a glyph instead of all
 * these. The setters pass through Change, so an equal value costs no rebuild.
 */
#include "engine/ui/Image.h"

#include "engine/ui/detail/Drawing.h"
#include "engine/ui/geometry/Clipping.h"
#include "engine/ui/geometry/Shapes.h"

namespace Engine {
namespace {

/// The largest part of `rect` that has this shape, in its middle.
Rect CentredPart(const Rect& rect, Vec2 shape) {
    // A shape of 1 by 1 in a rectangle of 200 by 100 gives scales of 200 and 100; the smaller
    // makes a square of 100, set in by 50 on the left. The lower bound avoids a division by zero.
    const Vec2 scales = rect.size / glm::max(shape, 1e-6f);
    const Vec2 size = shape * std::min(scales.x, scales.y);
    return {rect.Center() - size / 2.0f, size};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    // Change has already marked the geometry; the layout is marked too because PreferredSize comes
    // from the sprite.
    if (Change(sprite, std::move(value))) MarkLayoutDirty();
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->rect.size);
}

void Image::SetGradient(Color top, Color bottom) {
    Change(gradientTop, top);
    Change(gradientBottom, bottom);
}

void Image::Build(Drawing& drawing) {
    const Rect area = Area();
    if (area.size.x <= 0 || area.size.y <= 0) return;
    if (sprite && sprite->font) return BuildGlyph(drawing);
    if (shadow.blur > 0) BuildShadow(drawing, area);

    // A material rules this out because its shader may write any alpha. The role for a full
    // rectangle also needs square corners and nothing cut away.
    const bool isOpaque = IsSolid() && !material && (!sprite || sprite->texture->IsOpaque());
    const bool fillsRect = isOpaque && cornerRadius <= 0 && fillAmount >= 1;
    UiMesh& body = drawing.AddLayer({sprite ? sprite->texture.get() : nullptr, material.get()},
                                    fillsRect ? Drawing::Role::OpaqueRect : Drawing::Role::Body);
    BuildBody(body, area, drawing.Pixel());
    // Done before the rim is added, so rim and shadow stay whole at any fill amount.
    if (fillAmount < 1) CutToFillAmount(body, area);

    if (rim.width > 0) {
        UiMesh& trim = drawing.AddLayer({}, Drawing::Role::Trim);
        Shapes::AddRim(trim, {area, cornerRadius}, rim.width, {area, rim.color}, drawing.Pixel());
    }
}

void Image::BuildGlyph(Drawing& drawing) const {
    const Rect square = CentredPart(GetRect().LocalRect(), Vec2(1));
    drawing.AddGlyph(drawing.AddGlyphLayer(), sprite->font->GlyphFor(sprite->character), square.size.y, square.min);
}

void Image::BuildShadow(Drawing& drawing, const Rect& area) const {
    UiMesh& edge = drawing.AddLayer({}, Drawing::Role::Trim);
    UiMesh& core = drawing.AddLayer({}, IsSolid() ? Drawing::Role::Underside : Drawing::Role::Trim);
    const Shapes::RoundedRect shape{{area.min - Vec2(0, shadow.drop), area.size}, cornerRadius};
    Shapes::AddShadow(edge, core, shape, shadow.blur, std::abs(shadow.drop) + drawing.Pixel(), shadow.color);
}

void Image::BuildBody(UiMesh& mesh, const Rect& area, float pixel) const {
    const Shapes::Paint paint{area, gradientTop, gradientBottom, Uv(area)};
    if (strokeWidth > 0) {
        Shapes::AddRim(mesh, {area, cornerRadius}, strokeWidth, paint, pixel);
    } else if (sprite && fit == Fit::Stretch && sprite->border != Vec4(0)) {
        // The border is in pixels, and the division makes it a share of the texture: 16 pixels of
        // 64 become 0.25.
        const Vec2 textureSize = sprite->texture->Size();
        Shapes::AddSliced(mesh, paint, sprite->border, sprite->border / Vec4(textureSize, textureSize));
    } else {
        // Tucked under a solid rim, the body's own edge cannot show as a dark fringe round it.
        const float tuck = rim.color.a >= 1 ? rim.width / 2 : 0;
        Shapes::AddFill(mesh, Shapes::RoundedRect{area, cornerRadius}.Inset(Vec2(tuck)), paint, pixel);
    }
}

void Image::CutToFillAmount(UiMesh& mesh, const Rect& area) const {
    // The cut writes into the mesh it reads from, so the source is copied here first. All images
    // share this copy.
    static UiMesh whole;
    whole = mesh;
    mesh.Clear();
    if (fillMethod == FillMethod::Radial) {
        Clipping::ToSector(whole, area.Center(), fillAmount, mesh);
    } else if (fillAmount > 0) {
        // For an area that starts at -100 and is 200 wide, a quarter filled, the level is at x =
        // -50. At zero the mesh stays empty.
        const Clipping::HalfPlane leftOfLevel{{-1, 0}, -(area.min.x + area.size.x * fillAmount)};
        Clipping::ToHalfPlanes(whole, {&leftOfLevel, 1}, mesh);
    }
}

Rect Image::Area() const {
    const Rect rect = GetRect().LocalRect();
    return sprite && fit == Fit::Contain ? CentredPart(rect, sprite->rect.size) : rect;
}

Rect Image::Uv(const Rect& area) const {
    if (!sprite) return WHOLE_TEXTURE;
    // To cover a square area, a sprite of 200 by 100 pixels shows only its middle 100 by 100.
    const Rect pixels = fit == Fit::Cover ? CentredPart(sprite->rect, area.size) : sprite->rect;
    return {pixels.min / sprite->texture->Size(), pixels.size / sprite->texture->Size()};
}

// The alpha of `color` does not count here, as it is applied after the build.
bool Image::IsSolid() const {
    return strokeWidth <= 0 && std::min(gradientTop.a, gradientBottom.a) >= 1;
}

}  // namespace Engine
