#pragma once

#include <cstdint>

#include "engine/ui/UiComponent.h"

namespace Engine {

/// How an object takes part in layout. Without one it keeps its own size.
class LayoutElement final : public UiComponent {
public:
    /// Per axis: takes the length that its text, picture or group asks for. In a row that is too full, it gives way.
    glm::bvec2 fitsContent{false};
    /// In a row or column, its share of the room that the others leave.
    float grow = 0;
    /// Placed by its own anchors, though its parent has a group.
    bool ignoresGroup = false;
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Sum(int axis) const { return axis == HORIZONTAL ? left + right : top + bottom; }
    Rect Inside(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.size - Vec2(Sum(HORIZONTAL), Sum(VERTICAL))};
    }
};

/// Places its object's active children. After changing a field of a group that is on screen, call `Layout::MarkDirty`.
class LayoutGroup : public UiComponent {
public:
    Padding padding;
    Vec2 spacing{0};
    /// Where the children go when there is room to spare: (0, 0) is the top left, (1, 1) the bottom right.
    Vec2 alignment{0.5f};

protected:
    /// Valid until the next call.
    const std::vector<RectTransform*>& Members();
    /// `offset` is from the left or the top of the padded area.
    void Place(RectTransform& member, int axis, float offset, float length) const;
    float Room(int axis) const { return GetRect().Size()[axis] - padding.Sum(axis); }

private:
    std::vector<RectTransform*> members;
};

/// A row or a column. A child that is stretched across the line spans it from padding to padding.
class LinearLayoutGroup final : public LayoutGroup {
public:
    int direction = HORIZONTAL;

    float PreferredSize(int axis) override;
    void SetLayout(int axis) override;

private:
    void PlaceAlong();
    void PlaceAcross(int axis);
};

/// Equal cells in rows, with as many whole columns as fit.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{0};

    float PreferredSize(int axis) override;
    void SetLayout(int axis) override;

private:
    int Columns() const;
    float Extent(int axis, int cells) const;
};

/// Layout runs only where something has changed.
namespace Layout {

void MarkDirty(RectTransform& rect);
/// Lays out a subtree now.
void Rebuild(RectTransform& rect);
/// For the frame loop: rebuilds all that was marked.
void RebuildMarked();
/// Since the start of the run.
uint64_t RebuildCount();

}  // namespace Layout
}  // namespace Engine
