#pragma once

#include <vector>

#include "screens/scroll/RecyclingScrollItem.h"
#include "screens/scroll/ScrollTrack.h"

namespace RecyclingScroll {

/// On the content of a `RecyclingScrollRect`: keeps a cell for each item in sight, and the rest in a pool.
class RecyclingScrollLayoutGroup final : public Engine::UiComponent {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    /// Where a cell sits across the view: 0 and 1 are the two edges.
    float ChildPivot() const { return childPivot; }
    void SetChildPivot(float value);

    RecyclingScrollRect* GetScrollRect() const;
    int GetAxisIndex() const;

    /// The content position at which the list rests on an item. An index out of range logs an error and gives
    /// nothing.
    std::optional<float> RestingPosition(int index) const;
    /// The item on which the list rests nearest to the negated content position; -1 when there are no items.
    int PositionToNearItemIndex(float position) const;
    /// See `ScrollTrack::StepsFromRest`.
    float StepsFromRest(int index) const { return float(Track().StepsFromRest(index)); }

    /// Null unless the item has a cell now.
    RecyclingScrollItem* GetScrollItem(int index) const;
    /// Gives the item a cell if it has none.
    RecyclingScrollItem& GetItem(int index);
    void UpdateItemContent(int itemIndex);
    void UpdateAllItemContent();

    void SetLayout(int axis) override;
    void SetDirty();
    void RebuildLayout() { SetDirty(); }
    /// The next pass destroys every cell, pooled or not.
    void MarkItemSourceChanged();

private:
    struct Cell {
        int index;
        Engine::Ref<RecyclingScrollItem> item;
    };

    ScrollTrack Track() const;
    ItemWindow VisibleWindow(const ScrollTrack& track) const;
    void DestroyCells();
    /// Releases the cells outside the window, or all of them.
    void ShrinkItem(std::optional<ItemWindow> window);
    RecyclingScrollItem& Acquire();
    void Place(Engine::RectTransform& cell, const ScrollTrack& track, int index) const;

    float spacing = 0;
    float childPivot = 0.5f;
    std::vector<Cell> items;  ///< A handful, so a plain list is quickest and allocates nothing while scrolling.
    std::vector<Engine::Ref<RecyclingScrollItem>> itemPool;
    mutable Engine::Ref<RecyclingScrollRect> scrollRect;
    bool changedItemSource = false;
};

}  // namespace RecyclingScroll
