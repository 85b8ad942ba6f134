/*
 * Lays out a long list with just the cells in sight. SetLayout sizes the content for the whole
 * list, asks VisibleWindow which items can be seen, returns the other cells to the pool, and then
 * fills and places a cell for each index in the window. Track gathers the current measurements
 * afresh for each calculation, so nothing derived from them goes stale. Cells move between items
 * and itemPool, and are destroyed when the item source changes.
 */
#include "screens/scroll/RecyclingScrollLayoutGroup.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "screens/scroll/RecyclingScrollRect.h"

using namespace Engine;

namespace RecyclingScroll {
namespace {

// An empty list rejects every index, 0 included.
bool CheckIndex(int index, int itemCount) {
    if (index >= 0 && index < itemCount) return true;
    Log::Error("Argument out of range: index {} itemCount {}", index, itemCount);
    return false;
}

}  // namespace

void RecyclingScrollLayoutGroup::SetSpacing(float value) {
    // The exchange returns the old value, so a layout is requested just on a real change.
    if (std::exchange(spacing, value) != value) SetDirty();
}

void RecyclingScrollLayoutGroup::SetChildPivot(float value) {
    if (std::exchange(childPivot, value) != value) SetDirty();
}

RecyclingScrollRect* RecyclingScrollLayoutGroup::GetScrollRect() const {
    // The cached scroll view is looked up again when it is gone or is no longer the direct parent.
    if (!scrollRect || &scrollRect->Object() != Object().Parent())
        scrollRect = Object().GetInParent<RecyclingScrollRect>();
    return scrollRect.Get();
}

int RecyclingScrollLayoutGroup::GetAxisIndex() const {
    return GetScrollRect() ? scrollRect->GetLayout() : HORIZONTAL;
}

ScrollTrack RecyclingScrollLayoutGroup::Track() const {
    if (!GetScrollRect()) return {};
    const int axis = scrollRect->GetLayout();
    const float item = scrollRect->ItemSize()[axis];
    // How far from the view's centre an item's centre lies when its outer edge keeps the inset. A
    // view of 600, an inset of 50 and an item of 100 give 300 - 50 - 50 = 200. Without an inset it
    // is 0, and a negative result is raised to 0.
    const float slack =
        scrollRect->endInset ? scrollRect->GetRect().Size()[axis] / 2 - *scrollRect->endInset - item / 2 : 0;
    return {scrollRect->ItemCount(),
            item + spacing,
            axis == HORIZONTAL ? 1.0 : -1.0,
            scrollRect->InfiniteScroll(),
            GetRect().AnchoredPosition()[axis],
            std::max(0.0f, slack)};
}

std::optional<float> RecyclingScrollLayoutGroup::RestingPosition(int index) const {
    const ScrollTrack track = Track();
    if (!CheckIndex(index, track.itemCount)) return std::nullopt;
    return float(track.RestingPosition(index));
}

int RecyclingScrollLayoutGroup::PositionToNearItemIndex(float position) const {
    ScrollTrack track = Track();
    // Callers pass the position negated, so the sign is turned back here.
    track.position = -position;
    return track.NearestRest();
}

RecyclingScrollItem* RecyclingScrollLayoutGroup::GetScrollItem(int index) const {
    const auto cell = std::ranges::find(items, index, &Cell::index);
    return cell == items.end() ? nullptr : cell->item.Get();
}

RecyclingScrollItem& RecyclingScrollLayoutGroup::GetItem(int index) {
    if (RecyclingScrollItem* live = GetScrollItem(index)) return *live;
    // Entries whose item is gone are dropped first, so that the index does not end up in the list
    // twice.
    std::erase_if(items, [](const Cell& cell) { return !cell.item; });
    RecyclingScrollItem& item = Acquire();
    // The contents are set before itemIndex, so an override must rely on the index it is given.
    item.SetItemContents(*GetScrollRect(), index);
    item.itemIndex = index;
    items.push_back({index, item});
    return item;
}

RecyclingScrollItem& RecyclingScrollLayoutGroup::Acquire() {
    // Pooled items may have been destroyed meanwhile, and their empty references must not be
    // handed out.
    std::erase_if(itemPool, [](const auto& item) { return !item; });
    if (itemPool.empty()) return Instantiate(GetScrollRect()->ItemSource(), Object());
    RecyclingScrollItem& item = *itemPool.back();
    itemPool.pop_back();
    return item;
}

void RecyclingScrollLayoutGroup::UpdateItemContent(int itemIndex) {
    if (!CheckIndex(itemIndex, Track().itemCount)) return;
    // An item without a cell needs nothing now: it is filled when it next gets one.
    if (RecyclingScrollItem* item = GetScrollItem(itemIndex)) item->SetItemContents(*scrollRect, itemIndex);
}

void RecyclingScrollLayoutGroup::UpdateAllItemContent() {
    for (const Cell& cell : items) {
        if (cell.item) cell.item->SetItemContents(*GetScrollRect(), cell.index);
    }
}

void RecyclingScrollLayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) Layout::MarkDirty(GetRect());
}

void RecyclingScrollLayoutGroup::MarkItemSourceChanged() {
    changedItemSource = true;
    SetDirty();
}

void RecyclingScrollLayoutGroup::SetLayout(int axis) {
    // A pass for the other axis is ignored.
    if (!GetScrollRect() || axis != GetAxisIndex()) return;
    const ScrollTrack track = Track();
    // With nothing to show, the cells go to the pool and the pass ends early. The changed-source
    // mark and the initial position stay pending for a later pass.
    if (track.itemCount <= 0 || !scrollRect->ItemSource()) return ShrinkItem(std::nullopt);
    if (std::exchange(changedItemSource, false)) DestroyCells();

    // Half a view is left at each end, so that the first and the last item can reach the centre.
    GetRect().SetSize(axis, float((track.itemCount - 1) * track.pitch) + scrollRect->GetRect().Size()[axis]);

    const ItemWindow window = VisibleWindow(track);
    // Cells are released before new ones are requested, so those leaving at one end can serve the
    // other.
    ShrinkItem(window);
    // Both ends are included and the window may wrap: from 8 to 1 among 10 items visits 8, 9, 0
    // and 1.
    for (int index = window.begin;; index = (index + 1) % track.itemCount) {
        Place(GetItem(index).GetRect(), track, index);
        if (index == window.end) break;
    }
    // Comes last, since it needs the content sized. The move it makes is picked up by a later
    // layout.
    scrollRect->SetInitialPosition();
}

ItemWindow RecyclingScrollLayoutGroup::VisibleWindow(const ScrollTrack& track) const {
    const double view = scrollRect->GetRect().Size()[GetAxisIndex()];
    // How far to look on each side of the centre. On a wheel with a radius of half the view, a
    // quarter turn covers view * pi / 4 of the list: a view of 600 reaches about 471 instead of
    // 300.
    const double reach = scrollRect->WheelEffect() ? view * std::numbers::pi / 4 : view / 2;
    // Until the initial position is set, the window is built around item 0.
    return track.WindowAround(scrollRect->Initialized() ? track.PositionToNearItemIndex(-track.position) : 0, reach);
}

void RecyclingScrollLayoutGroup::DestroyCells() {
    // Live cells go through the pool first, so that each gets its UnloadContent call before it is
    // destroyed.
    ShrinkItem(std::nullopt);
    for (const auto& item : std::exchange(itemPool, {})) {
        if (item) Destroy(item->Object());
    }
}

void RecyclingScrollLayoutGroup::ShrinkItem(std::optional<ItemWindow> window) {
    // No window means that all cells leave. Entries with an empty reference count as leaving too,
    // but are not pooled.
    const auto isLeaving = [&](const Cell& cell) { return !cell.item || !window || !window->Contains(cell.index); };
    for (const Cell& cell : items) {
        if (!cell.item || !isLeaving(cell)) continue;
        cell.item->UnloadContent();
        // A zero scale hides the cell while its object stays active; Place restores the scale.
        cell.item->GetRect().SetLocalScale(Vec3(0));
        itemPool.push_back(cell.item);
    }
    std::erase_if(items, isLeaving);
}

void RecyclingScrollLayoutGroup::Place(RectTransform& cell, const ScrollTrack& track, int index) const {
    const int axis = GetAxisIndex();
    const int cross = 1 - axis;
    const Vec2 view = scrollRect->GetRect().Size();
    const Vec2 centre = cell.LocalRect().Center();

    Vec3 position(0);
    Vec3 angles(0);
    // Spreads the free space by the pivot: a view of 400, a cell of 100 and a pivot of 1 put the
    // cell's centre at 150, so its edge meets the view's edge at 200.
    position[cross] = (childPivot - 0.5f) * (view[cross] - cell.Size()[cross]) - centre[cross];
    // The sign is opposite to the content's, so the two cancel and the cell is centred when the
    // content stands at the item's position.
    position[axis] = float(-track.IndexToPosition(index));
    if (scrollRect->WheelEffect()) {
        const auto place = PlaceOnWheel(float(track.position - track.IndexToPosition(index)), view[axis] / 2);
        // A cell that has no place on the wheel is hidden by its scale and keeps its index.
        if (!place) return cell.SetLocalScale({0, 0, cell.LocalScale().z});
        // The cell is a child of the content, so the content's own offset is taken out: 100 along
        // the wheel with the content at -220 becomes 320.
        position[axis] = place->along - float(track.position) - centre[axis];
        position.z = place->depth;
        angles[cross] = place->degrees;
    }
    cell.SetLocalPosition(position);
    cell.SetLocalEulerAngles(angles);
    cell.SetLocalScale(Vec3(1));
}

}  // namespace RecyclingScroll
