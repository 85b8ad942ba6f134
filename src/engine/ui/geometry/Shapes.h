#pragma once

#include "engine/ui/geometry/UiMesh.h"

/// Rounded shapes as bare geometry whose edges fade over one pixel: the cheapest smooth edge for a GPU to draw.
/// `pixel` is the size of a screen pixel in the shape's units.
namespace Engine::Shapes {

struct RoundedRect {
    Rect rect;
    float radius = 0;  ///< Limited to half the shorter side, which makes a pill or a disc.

    float Radius() const;
    RoundedRect Inset(Vec2 amount) const;
    bool Contains(Vec2 point) const;
};

/// What a shape is filled with: a vertical gradient and a part of a texture, both spread over `area`.
struct Paint {
    Rect area;
    Color top = WHITE;
    Color bottom = top;
    Rect uv = WHOLE_TEXTURE;

    UiVertex At(Vec2 position, float alpha = 1) const;
};

void AddFill(UiMesh& mesh, const RoundedRect& shape, const Paint& paint, float pixel);

/// A fill that fades to nothing over `softness` inside its edge.
void AddSoftFill(UiMesh& mesh, const RoundedRect& shape, const Paint& paint, Vec2 softness, float pixel);

/// A line along the inside of the edge.
void AddRim(UiMesh& mesh, const RoundedRect& shape, float width, const Paint& paint, float pixel);

/// The shape blurred by `blur` to either side of its edge. Whatever lies more than `depth` inside the edge goes into
/// `core`, which need not be drawn under something opaque.
void AddShadow(UiMesh& edge, UiMesh& core, const RoundedRect& shape, float blur, float depth, Color color);

/// A picture whose borders keep their size. Both borders are left, bottom, right, top; `uvBorder` is in texture space.
void AddSliced(UiMesh& mesh, const Paint& paint, Vec4 border, Vec4 uvBorder);

}  // namespace Engine::Shapes
