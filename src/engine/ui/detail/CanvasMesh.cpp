/*
 * Walks the scene below a canvas, parents before children, and gathers what the graphics draw into
 * one draw list. `Visit` hands alpha, clip and stencils down in a `Context` copied for each child;
 * `Add` places a graphic's cached layers in canvas space, cuts them by the masks and passes them
 * on. Alongside, `seen` records a fingerprint of each graphic added, and `FindDamage` compares it
 * with the previous build's to learn which region changed. `Draw` replays the uploaded list, so
 * `Build` has to come first.
 */
#include "engine/ui/detail/CanvasMesh.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Hash.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/detail/UiResources.h"
#include "engine/ui/geometry/Clipping.h"
#include "engine/ui/geometry/Shapes.h"

namespace Engine {
namespace {

// Half a step of an 8-bit channel; anything fainter rounds to zero.
constexpr float FAINTEST_ALPHA = 0.5f / 255;

void HashMix(uint64_t& into, const Rect& rect) {
    for (const float value : {rect.min.x, rect.min.y, rect.size.x, rect.size.y}) Engine::HashMix(into, value);
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty rectangle adds nothing; without this test its corner would stretch the result.
    if (a.size.x <= 0 || a.size.y <= 0) return b;
    if (b.size.x <= 0 || b.size.y <= 0) return a;
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

}  // namespace

void CanvasMesh::Build(SceneObject& root) {
    resources = &UiResources::Shared();
    resources->FitAtlasToScreen();
    screen = {-Canvas::Size() / 2.0f, Canvas::Size()};
    pixel = Canvas::PixelSize();

    // An atlas that fills up starts afresh, which voids the glyphs placed before; the second go finds room for all.
    const Rect before = screen;
    // Swapped once, outside the loop, so a second attempt is still compared with the build before
    // this one.
    std::swap(seen, seenBefore);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = resources->AtlasGeneration();
        drawList.Clear();
        seen.clear();
        Visit(root, {.clip = screen});
        if (generation == resources->AtlasGeneration()) break;
        Canvas::MarkChanged();
    }
    resources->UploadNewGlyphs();
    drawList.Upload();
    if (std::exchange(isBuilt, true) && before == screen) {
        FindDamage();
    } else {
        damage.reset();
    }
}

/// Each graphic that came, went or changed spoils its place in both pictures. Allocates nothing once warm.
void CanvasMesh::FindDamage() {
    const auto byGraphic = [](const Seen& a, const Seen& b) { return a.graphic < b.graphic; };
    std::sort(seen.begin(), seen.end(), byGraphic);
    std::sort(seenBefore.begin(), seenBefore.end(), byGraphic);
    Rect spoilt;
    auto earlier = seenBefore.begin();
    // Both lists are sorted by address, so one pass pairs them. An earlier entry that sorts before
    // the current one has no partner: its graphic is gone. Draw order survives the sort because it
    // is mixed into `state`.
    for (const Seen& now : seen) {
        for (; earlier != seenBefore.end() && earlier->graphic < now.graphic; ++earlier) {
            spoilt = Union(spoilt, earlier->bounds);
        }
        if (earlier != seenBefore.end() && earlier->graphic == now.graphic) {
            if (earlier->state != now.state) spoilt = Union(Union(spoilt, earlier->bounds), now.bounds);
            ++earlier;
        } else {
            spoilt = Union(spoilt, now.bounds);
        }
    }
    for (; earlier != seenBefore.end(); ++earlier) spoilt = Union(spoilt, earlier->bounds);
    damage = Inset(spoilt, Vec2(-2 * pixel));  // Edges are soft, and a pixel is rounded outwards.
}

void CanvasMesh::Draw() const {
    // A target of another shape than the screen's gets the middle of the canvas.
    const Vec2 target = Graphics::TargetSize();
    const Vec2 unitsPerPixel = screen.size / target;
    // Differences that add up to less than two pixels across the target count as the same shape.
    // Otherwise, a canvas of 1000 by 500 on a target of 500 by 500 has 2 and 1 units per pixel,
    // and the smaller figure shows its middle 500 by 500.
    const bool isScreenShaped = std::abs(unitsPerPixel.x - unitsPerPixel.y) * target.x < 2 * pixel;
    const Vec2 half = (isScreenShaped ? screen.size : target * std::min(unitsPerPixel.x, unitsPerPixel.y)) / 2.0f;
    std::optional<Rect> only;
    if (const auto part = Graphics::ScreenPart(); part && isScreenShaped) {
        const Vec2 low = Canvas::ScreenToWorld(part->min - Vec2(Screen::Origin()));
        only = Rect{low, Canvas::ScreenToWorld(part->Max() - Vec2(Screen::Origin())) - low};
    }
    drawList.Draw(*resources, glm::ortho(-half.x, half.x, -half.y, half.y), only);
}

void CanvasMesh::Visit(const SceneObject& object, Context context) {
    const Affine toWorld = Affine::Of(object.GetTransform().LocalToWorld());
    if (toWorld.IsFlattened()) return;

    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) {
            // A disabled canvas hides its whole branch; other disabled components are merely
            // passed over.
            if (dynamic_cast<Canvas*>(component.get())) return;
            continue;
        }
        auto* part = dynamic_cast<UiComponent*>(component.get());
        if (!part) continue;
        const Appearance appearance = part->GetAppearance();
        context.alpha *= appearance.alpha;
        if (appearance.scale != 1) {
            const Vec2 centre = toWorld(part->GetRect().LocalRect().Center());
            // Scaling about the rectangle's own centre makes a control shrink in place and take
            // its children along.
            context.appearance = context.appearance * Affine::ScaleAbout(centre, appearance.scale);
        }
        if (typeid(*part) == typeid(Mask)) {
            mask = static_cast<Mask*>(part);
        } else if (!graphic && typeid(*part) != typeid(HitArea)) {
            graphic = dynamic_cast<Graphic*>(part);
        }
    }
    if (context.alpha < FAINTEST_ALPHA) return;

    const Affine toCanvas = context.appearance * toWorld;
    // The graphic is added before the mask is pushed, so a mask cuts the children but not the
    // graphic on its own object.
    if (graphic) Add(*graphic, toCanvas, context);
    if (mask) PushMask(*mask, toCanvas, context);
    if (context.clip.size.x <= 0 || context.clip.size.y <= 0) return;
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) Visit(*child, context);
    }
}

void CanvasMesh::PushMask(const Mask& mask, const Affine& toCanvas, Context& context) {
    const Shapes::RoundedRect shape{mask.GetRect().LocalRect(), mask.cornerRadius};
    context.clip = Intersection(context.clip, toCanvas.Bounds(shape.rect));
    // An upright, sharp rectangle is exactly its bounds, so the clip alone will do. Other masks
    // keep that clip as a rough cut and add a stencil.
    if (mask.cornerRadius <= 0 && mask.softness == Vec2(0) && toCanvas.IsUpright()) return;

    if (context.stencilCount == stencils.size()) stencils.emplace_back();
    // The vector serves as a stack. Its count travels in the copied context, so a sibling
    // overwrites the entries of a finished branch and reuses their memory.
    Stencil& stencil = stencils[context.stencilCount++];
    const Vec2 softness = mask.cornerRadius > 0 ? glm::max(mask.softness, pixel) : mask.softness;
    stencil.mesh.Clear();
    Shapes::AddSoftFill(stencil.mesh, shape, {shape.rect}, softness, pixel);
    for (UiVertex& vertex : stencil.mesh.vertices) vertex.position = toCanvas(vertex.position);

    constexpr float CORNER_DEPTH = 0.3f;  // How far a round corner cuts in, as a share of its radius.
    // What lies within `clear` skips the stencil. A round corner of radius 20 cuts in by 20 * (1 -
    // 0.707) = 5.9 along each axis, which an inset of 6 just clears.
    const Rect clear = Inset(shape.rect, softness + shape.Radius() * CORNER_DEPTH);
    stencil.clear = toCanvas.IsUpright() ? toCanvas.Bounds(clear) : Rect();
}

void CanvasMesh::Add(Graphic& graphic, const Affine& toCanvas, const Context& context) {
    const Color color = WithAlpha(graphic.color, graphic.color.a * context.alpha);
    // A graphic may draw outside its rectangle, so visibility is tested with the larger reach.
    const Rect reach = Inset(graphic.GetRect().LocalRect(), Vec2(-graphic.Overhang()));
    if (color.a < FAINTEST_ALPHA || !toCanvas.Bounds(reach).Overlaps(context.clip)) return;

    if (!graphic.drawing) graphic.drawing = std::make_unique<Drawing>();
    Drawing& drawing = *graphic.drawing;
    // The exchange stands first so that the flag is cleared whichever ground leads to the rebuild.
    // Colour and transform are applied later, so moving or fading reuses the built geometry.
    if (std::exchange(graphic.geometryDirty, false) || !drawing.IsBuiltFor(*resources, pixel)) {
        drawing.Begin(*resources, pixel);
        graphic.Build(drawing);
    }

    uint64_t state = drawing.Stamp();
    HashMix(state, uint64_t(seen.size()));  // Its place in the order.
    for (const float value : {toCanvas.axes[0].x, toCanvas.axes[0].y, toCanvas.axes[1].x, toCanvas.axes[1].y,
                              toCanvas.origin.x, toCanvas.origin.y, color.r, color.g, color.b, color.a}) {
        HashMix(state, value);
    }
    HashMix(state, context.clip);
    for (const Stencil& stencil : std::span(stencils).first(context.stencilCount)) {
        HashMix(state, stencil.clear);
        HashMix(state, stencil.mesh.Bounds());
    }
    seen.push_back({&graphic, state, Intersection(toCanvas.Bounds(reach), context.clip)});
    for (const Drawing::Layer& layer : drawing.Layers()) Add(layer, color, toCanvas, context);
}

void CanvasMesh::Add(const Drawing::Layer& layer, Color color, Affine toCanvas, const Context& context) {
    using Role = Drawing::Role;
    if (layer.mesh.Empty() || (layer.role == Role::Underside && color.a >= 1)) return;
    if (layer.role == Role::Trim || layer.role == Role::Underside) color = WithAlpha(WHITE, color.a);
    // Atlas images that are merely shifted snap to whole screen pixels, which keeps glyphs crisp.
    if (layer.brush.texture == &resources->AtlasTexture() && toCanvas.IsShiftOnly()) {
        toCanvas.origin = Canvas::ScreenToWorld(glm::round(Canvas::WorldToScreen(toCanvas.origin)));
    }

    // This is a copy, since the graphic's own mesh is kept for later builds.
    placed = layer.mesh;
    for (UiVertex& vertex : placed.vertices) {
        vertex.position = toCanvas(vertex.position);
        vertex.color *= color;
    }
    const Rect bounds = placed.Bounds();
    if (!bounds.Overlaps(context.clip)) return;

    Brush brush = layer.brush;
    const bool isSolid = layer.role == Role::OpaqueRect && color.a >= 1 && context.stencilCount == 0;
    // An opaque rectangle over the whole screen hides all that was added before it, so that is
    // thrown away. A stencil could leave gaps, hence the demand for none.
    if (isSolid && toCanvas.IsUpright() && Encloses(Intersection(bounds, context.clip), screen)) {
        drawList.Clear();
        brush.opaque = true;
    }
    Clip(bounds, context);
    // The outermost pixel is all but clear, and must not keep neighbours that only touch from sharing a draw call.
    if (!placed.Empty()) drawList.Add(brush, placed, Inset(Intersection(bounds, context.clip), Vec2(pixel / 2)));
}

void CanvasMesh::Clip(const Rect& bounds, const Context& context) {
    // The GPU itself stops at the screen's edges.
    if (!Encloses(context.clip, Intersection(bounds, screen))) {
        // The cutters read one mesh and write another, so the two swap roles after each cut.
        clipped.Clear();
        Clipping::ToRect(placed, context.clip, clipped);
        std::swap(placed, clipped);
    }
    for (const Stencil& stencil : std::span(stencils).first(context.stencilCount)) {
        if (Encloses(stencil.clear, Intersection(bounds, context.clip))) continue;
        clipped.Clear();
        Clipping::ToStencil(placed, stencil.mesh, stencil.clear, clipped);
        std::swap(placed, clipped);
    }
}

}  // namespace Engine
