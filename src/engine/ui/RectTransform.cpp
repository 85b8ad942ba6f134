/*
 * Keeps a rectangle's size and position in step with its anchors and its parent. The setters
 * change the stored anchors, pivot or offsets and end in `Refresh`, which derives the size, moves
 * the transform and, if the local rectangle changed, passes this on to the children, the layout
 * and the object's components. Moves made directly on the transform come back the other way,
 * through `OnMoved`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/geometry/Affine.h"

namespace Engine {

RectTransform* RectTransform::Find(const SceneObject* object) {
    return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void RectTransform::SetSize(Vec2 value) {
    SetSizeDelta(value - ParentArea().size * (anchorMax - anchorMin));
}

void RectTransform::SetSize(int axis, float length) {
    // `Refresh` solved for the delta: a length of 250 between anchors 0 and 1 of a parent 300 wide
    // gives -50.
    sizeDelta[axis] = length - ParentArea().size[axis] * (anchorMax - anchorMin)[axis];
    Refresh();
}

void RectTransform::Pin(int axis, float share, float position) {
    anchorMin[axis] = anchorMax[axis] = pivot[axis] = share;
    anchoredPosition[axis] = position;
    // Nothing has refreshed yet, so `size` still holds the old length. Now that the anchors meet,
    // that length becomes the whole delta.
    SetSize(axis, size[axis]);
}

void RectTransform::Stretch(int axis, float lowMargin, float highMargin) {
    anchorMin[axis] = 0;
    anchorMax[axis] = 1;
    sizeDelta[axis] = -lowMargin - highMargin;
    // Puts the low edge at its margin: margins 10 and 20 with pivot 0.5 give a delta of -30 and a
    // position of 10 - 15 = -5.
    anchoredPosition[axis] = lowMargin + sizeDelta[axis] * pivot[axis];
    Refresh();
}

void RectTransform::SetSpan(int axis, float start, float length) {
    // The pivot's place in the parent, measured from the anchor point: start 10, length 40 and
    // pivot 0.5 put it at 30. It is set first because `SetSize` does the refresh.
    anchoredPosition[axis] = start + length * pivot[axis] - AnchorPoint()[axis];
    SetSize(axis, length);
}

Rect RectTransform::WorldRect() const {
    return Affine::Of(LocalToWorld()).Bounds(LocalRect());
}

Rect RectTransform::ScreenRect() const {
    const Rect world = WorldRect();
    const Vec2 min = Canvas::WorldToScreen(world.min);
    return {min, Canvas::WorldToScreen(world.Max()) - min};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    return Affine::Of(LocalToWorld()).Undo(Canvas::ScreenToWorld(pixel));
}

void RectTransform::OnMoved() {
    // A move from outside changes the anchored position, so that a later refresh keeps it. During
    // a refresh that value is the source and must stay as it is.
    if (!refreshing) anchoredPosition = Vec2(LocalPosition()) - AnchorPoint();
    if (Object().ActiveInHierarchy()) Canvas::MarkChanged();
}

void RectTransform::OnParentChanged() {
    parentRect = Find(Object().Parent());
    Refresh();
}

void RectTransform::OnChildrenChanged() {
    Canvas::MarkChanged();
    Layout::MarkDirty(*this);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect area = ParentArea();
    return area.min + area.size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Refresh() {
    size = ParentArea().size * (anchorMax - anchorMin) + sizeDelta;
    refreshing = true;
    SetLocalPosition({AnchorPoint() + anchoredPosition, LocalPosition().z});
    refreshing = false;
    // Children are placed relative to this pivot, so a mere move stops here. A new size or pivot
    // goes on to them.
    if (std::exchange(announcedRect, LocalRect()) == LocalRect()) return;

    for (const auto& child : Object().Children()) {
        if (RectTransform* rect = Find(child.get())) rect->Refresh();
    }
    Canvas::MarkChanged();
    Layout::MarkDirty(*this);
    ForEachRunning<UiComponent>(Object(), [](UiComponent& component) { component.OnRectChanged(); });
}

}  // namespace Engine
