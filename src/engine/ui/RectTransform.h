#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Indices into a `Vec2`.
inline constexpr int HORIZONTAL = 0;
inline constexpr int VERTICAL = 1;

/// A rectangle in canvas units, y up. Its anchors are shares of the parent's rectangle: together they pin it to a
/// point, apart they stretch it. Every object below a canvas has one.
class RectTransform final : public Transform {
public:
    using Transform::Transform;

    /// The object must have been made with one.
    static RectTransform& Of(const SceneObject& object) { return dynamic_cast<RectTransform&>(object.GetTransform()); }
    static RectTransform* Find(const SceneObject* object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    bool IsStretched(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    /// The point that it is placed by, and turns and scales about, as a share of its own size.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);

    /// The size beyond the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// From the lower-left anchor to the lower-left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    void SetSize(int axis, float length);

    /// Pins it along one axis to a share of the parent, by the same share of itself, and keeps its length.
    void Pin(int axis, float share, float position);
    /// Stretches it along one axis between the parent's edges, less a margin at the low and at the high end.
    void Stretch(int axis, float lowMargin, float highMargin);
    /// Places it along one axis, from `start` in the parent's space, whatever its anchors.
    void SetSpan(int axis, float start, float length);

    /// Relative to the pivot.
    Rect LocalRect() const { return {-size * pivot, size}; }
    /// The upright box round it, in the canvas and in screen pixels.
    Rect WorldRect() const;
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;

    RectTransform* ParentRect() const { return parentRect; }

private:
    void OnMoved() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect ParentArea() const { return parentRect ? parentRect->LocalRect() : Rect(); }
    Vec2 AnchorPoint() const;
    void Refresh();

    RectTransform* parentRect = nullptr;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 size{0};
    Rect announcedRect;
    bool refreshing = false;
};

}  // namespace Engine
