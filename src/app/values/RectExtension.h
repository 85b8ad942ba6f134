/*
 * Short helpers to size and place UI rectangles. The corner setters all go through
 * `SetPositionOfPoint`, which works from the rectangle's present size and pivot, so set those
 * first and the position last.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tessavo::ApplicationUtils::Extension {

inline void SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

inline void SetDefaultScale(Engine::RectTransform& rect) {
    rect.SetLocalScale(Engine::Vec3(1));
}

inline void SetPivotAndAnchors(Engine::RectTransform& rect, Engine::Vec2 share) {
    rect.SetPivot(share);
    // With both anchors at one point the rectangle does not stretch with its parent.
    rect.SetAnchors(share, share);
}

inline Engine::Vec2 GetSize(const Engine::RectTransform& rect) {
    return rect.Size();
}
inline float GetWidth(const Engine::RectTransform& rect) {
    return rect.Size().x;
}
inline float GetHeight(const Engine::RectTransform& rect) {
    return rect.Size().y;
}

/// Moves the rectangle so that the point at this share of it lands on `position`, in its parent's space.
inline void SetPositionOfPoint(Engine::RectTransform& rect, Engine::Vec2 share, Engine::Vec2 position) {
    // With the pivot at (0.5, 0.5), a size of 100 by 40 and the share (0, 0), a target of (10, 20)
    // puts the pivot at (60, 40), half the size away from the corner. The depth is kept.
    rect.SetLocalPosition({position + (rect.Pivot() - share) * rect.Size(), rect.LocalPosition().z});
}
inline void SetPositionOfPivot(Engine::RectTransform& rect, Engine::Vec2 position) {
    // With the pivot as the share the offset is zero, so the size plays no part.
    SetPositionOfPoint(rect, rect.Pivot(), position);
}
inline void SetLeftBottomPosition(Engine::RectTransform& rect, Engine::Vec2 position) {
    SetPositionOfPoint(rect, {0, 0}, position);
}
inline void SetLeftTopPosition(Engine::RectTransform& rect, Engine::Vec2 position) {
    // A share of 1 in y is the top, since y grows upwards.
    SetPositionOfPoint(rect, {0, 1}, position);
}
inline void SetRightBottomPosition(Engine::RectTransform& rect, Engine::Vec2 position) {
    SetPositionOfPoint(rect, {1, 0}, position);
}
inline void SetRightTopPosition(Engine::RectTransform& rect, Engine::Vec2 position) {
    SetPositionOfPoint(rect, {1, 1}, position);
}

/// These grow the rectangle about its pivot.
inline void SetSize(Engine::RectTransform& rect, Engine::Vec2 size) {
    // The pivot stays where it is, so a corner placed earlier moves unless the pivot lies on it.
    rect.SetSize(size);
}
inline void SetWidth(Engine::RectTransform& rect, float width) {
    // Changes one axis and leaves the height as it is.
    rect.SetSize(Engine::HORIZONTAL, width);
}
inline void SetHeight(Engine::RectTransform& rect, float height) {
    rect.SetSize(Engine::VERTICAL, height);
}

}  // namespace Tessavo::ApplicationUtils::Extension
