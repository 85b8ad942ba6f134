/*
 * Drives a scrolling list that comes to rest with an item in the centre. User input and ScrollTo
 * set the motion state, and LateUpdate acts on it each frame: it moves the content, has the layout
 * group refresh the cells, and then reports the selected and the centred item. Positions here are
 * those of the content along the scroll axis, while GetNearItemIndex takes them negated. The
 * layout group calls back into SetInitialPosition at the end of a pass, which places the list the
 * first time it has items.
 */
#include "screens/scroll/RecyclingScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace RecyclingScroll {
namespace {

/// Leaves time for the wheel's next notch before the list snaps.
constexpr float WHEEL_PAUSE_SECONDS = 0.4f;
/// Both as shares of an item's size.
constexpr float SLIP_LANDING = 0.1f;
// An item of 100 may rest up to 5 off before it is pulled back.
constexpr float RESTING_ERROR = 0.05f;
// Not a share but an absolute distance between world positions.
constexpr float CENTRED_DISTANCE = 3;

}  // namespace

void RecyclingScrollRect::SetItemCount(int value) {
    if (value < 0) return Log::Error("Argument out of range: itemCount {}", value);
    if (std::exchange(itemCount, value) != value) UpdateLayout();
}

void RecyclingScrollRect::SetItemSize(Vec2 value) {
    if (std::exchange(itemSize, value) != value) UpdateLayout();
}

void RecyclingScrollRect::SetItemSource(Template<RecyclingScrollItem> value) {
    itemSource = std::move(value);
    // Just marks the group; the old cells are replaced in a layout pass.
    if (auto* group = ScrollLayoutGroup()) group->MarkItemSourceChanged();
}

void RecyclingScrollRect::SetWheelEffect(bool value) {
    if (std::exchange(wheelEffect, value) != value) UpdateLayout();
}

void RecyclingScrollRect::SetLayoutAxis(int axis) {
    // Nothing to do when this is already the one scrolling axis.
    if (Scrolls(axis) && !Scrolls(1 - axis)) return;
    horizontal = axis == HORIZONTAL;
    vertical = axis == VERTICAL;
    SetContentProperties();
    UpdateLayout();
}

void RecyclingScrollRect::SetMovementType(MovementType value) {
    if (value == GetMovementType()) return;
    ScrollRect::SetMovementType(value);
    const int index = GetNearItemIndex();
    UpdateLayout();
    // Settles without animation on the item found nearest under the new type. An empty list gives
    // -1 and is not moved.
    if (index >= 0) ScrollAt(index, true);
}

RecyclingScrollLayoutGroup* RecyclingScrollRect::ScrollLayoutGroup() const {
    // Null without content or without a group on it, which is why the callers check.
    return content ? content->Object().Get<RecyclingScrollLayoutGroup>() : nullptr;
}

void RecyclingScrollRect::UpdateLayout() {
    if (beforeContent != content) SetContentProperties();
    if (auto* group = ScrollLayoutGroup()) group->SetLayout(GetLayout());
}

void RecyclingScrollRect::UpdateItemContent(int itemIndex) {
    if (auto* group = ScrollLayoutGroup()) group->UpdateItemContent(itemIndex);
}

void RecyclingScrollRect::UpdateAllItemContent() {
    if (auto* group = ScrollLayoutGroup()) group->UpdateAllItemContent();
}

void RecyclingScrollRect::SetInitialPosition() {
    // An empty list leaves the flag unset, so the initial position is still applied once items
    // arrive. The flag is set before any handler runs, so a layout started by one cannot begin
    // this again.
    if (itemCount <= 0 || std::exchange(initialized, true)) return;
    if (initialPosition == InitialPosition::NearItem) {
        ScrollToNearItem(true);
    } else {
        // Five items have their middle at index 2, and so do four. The clamp is valid because
        // there is at least one item here.
        const int index = initialPosition == InitialPosition::MiddleItem ? itemCount / 2
                          : initialPosition == InitialPosition::LastItem ? itemCount - 1
                          : initialPosition == InitialPosition::SelectItemIndex
                              ? std::clamp(initialPositionItemIndex, 0, itemCount - 1)
                              : 0;
        ScrollAt(index, true);
        NotifySelectItem(index);
    }
    onValueChanged.Raise(NormalizedPosition());
}

void RecyclingScrollRect::ScrollTo(float offset, bool immediate) {
    if (!content) return;
    // An immediate move also ends an animation or a slip in progress.
    motion = immediate ? Motion::Idle : Motion::Animating;
    if (immediate) return PutContentAt(offset);
    fromPosition = GetScrollPosition();
    targetPosition = offset;
    animationSeconds = 0;
    // Leftover speed is cleared so that inertia does not work against the animation.
    velocity = Vec2(0);
}

void RecyclingScrollRect::ScrollAt(int index, bool immediate) {
    const auto* group = ScrollLayoutGroup();
    // A bad index is logged by the group and leaves the list where it is.
    if (const auto position = group ? group->RestingPosition(index) : std::nullopt) ScrollTo(*position, immediate);
}

void RecyclingScrollRect::ScrollToNearItem(bool immediate) {
    if (const int index = GetNearItemIndex(); index >= 0) ScrollAt(index, immediate);
}

int RecyclingScrollRect::GetNearItemIndex(float negatedPosition) const {
    const auto* group = ScrollLayoutGroup();
    return group ? group->PositionToNearItemIndex(negatedPosition) : -1;
}

float RecyclingScrollRect::StepsFromRest(int index) const {
    const auto* group = ScrollLayoutGroup();
    return group ? group->StepsFromRest(index) : 0;
}

RecyclingScrollItem* RecyclingScrollRect::GetSelectedScrollItem() const {
    const auto* group = ScrollLayoutGroup();
    // Also null when the selected item has no cell at the moment.
    return group ? group->GetScrollItem(beforeSelectedItemIndex) : nullptr;
}

SceneObject* RecyclingScrollRect::GetSelectedItem() const {
    const RecyclingScrollItem* item = GetSelectedScrollItem();
    return item ? &item->Object() : nullptr;
}

void RecyclingScrollRect::NotifySelectItem(int selectIndex) {
    if (selectIndex < 0 || selectIndex >= itemCount) return;
    // The new index is stored before the event, so handlers that ask for the selected item get the
    // new one.
    if (std::exchange(beforeSelectedItemIndex, selectIndex) != selectIndex) onSelectItem.Raise(selectIndex);
}

void RecyclingScrollRect::StopMovement() {
    ScrollRect::StopMovement();
    // A drag stays a drag, because the finger may still be down.
    if (motion != Motion::Dragging) motion = Motion::Idle;
}

void RecyclingScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    motion = Motion::Dragging;
    // Drops what is left of a wheel pause, so it does not hold up the snap after the drag.
    pauseSeconds = 0;
    OnBeginDragEvent.Raise(event);
}

void RecyclingScrollRect::OnEndDrag(const PointerEvent& event) {
    // Sensitivity is applied first, so it affects whether the release counts as a slip.
    velocity *= scrollSensitivity;
    motion = Motion::Idle;
    ScrollRect::OnEndDrag(event);
    // A slow release, or one without inertia, animates straight to the nearest item.
    if (!inertia || std::abs(velocity[GetLayout()]) < GetSlipVelocity()) return ScrollToNearItem(false);
    motion = Motion::Slipping;
    pauseSeconds = 0;
}

void RecyclingScrollRect::OnScroll(const PointerEvent& event) {
    // Each notch starts the pause again, and the list snaps once the wheel has been still that
    // long.
    pauseSeconds = WHEEL_PAUSE_SECONDS;
    StopMovement();
    ScrollRect::OnScroll(event);
}

void RecyclingScrollRect::Awake() {
    // With both axes switched on, vertical wins.
    if (vertical) horizontal = false;
    if (beforeContent != content) SetContentProperties();
}

void RecyclingScrollRect::LateUpdate() {
    // The base class does not move the content before the initial position has been applied.
    if (initialized) ScrollRect::LateUpdate();
    if (!content) return;
    // The order matters from here on: the content moves, the cells follow, and then the events can
    // rely on cells that are in place.
    AutoScroll();
    if (beforeContent != content || content->AnchoredPosition() != beforeScrollPosition) UpdateLayout();
    NotifySelectItem();
    ReportCentredItem();
    // Saved last, because Slip reads it as the position of the previous frame.
    beforeScrollPosition = content->AnchoredPosition();
}

void RecyclingScrollRect::OnDisable() {
    ScrollRect::OnDisable();
    // An animation keeps its state and goes on after enabling; a drag or a slip is dropped.
    if (motion != Motion::Animating) motion = Motion::Idle;
}

void RecyclingScrollRect::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 before = content->AnchoredPosition();
    // Keeps the content from drifting across the scroll axis.
    position[1 - GetLayout()] = before[1 - GetLayout()];
    ScrollRect::SetContentAnchoredPosition(position);
    // On a wheel or in an endless list the places of the cells depend on the position, so they are
    // renewed at once. Otherwise they move with the content, and LateUpdate refreshes them.
    if (position != before && (wheelEffect || InfiniteScroll())) UpdateLayout();
}

void RecyclingScrollRect::AutoScroll() {
    if (pauseSeconds > 0) {
        pauseSeconds -= Time::Delta();
        return;
    }
    switch (motion) {
        case Motion::Animating: return Animate();
        case Motion::Slipping: return Slip();
        case Motion::Idle: return SnapIfOffCentre();
        case Motion::Dragging: return;
    }
}

float RecyclingScrollRect::ItemPosition(int index) const {
    const auto* group = ScrollLayoutGroup();
    // The resting position with its sign turned, or 0 when there is none.
    return group ? -group->RestingPosition(index).value_or(0) : 0;
}

void RecyclingScrollRect::PutContentAt(float position) {
    Vec2 place(0);
    place[GetLayout()] = position;
    content->SetAnchoredPosition(place);
}

void RecyclingScrollRect::SetContentProperties() {
    beforeContent = content;
    if (!content) return;
    const int axis = GetLayout();
    // Anchor and pivot are both in the middle, so at position 0 the content's origin lies in the
    // centre of the view.
    content->Pin(axis, 0.5f, GetScrollPosition());
    // A starting size; the group sets the full length when it lays out the items.
    content->SetSize(axis, GetRect().Size()[axis]);
    content->SetPivot(Vec2(0.5f));
    content->Stretch(1 - axis, 0, 0);
    content->SetLocalScale(Vec3(1));
}

void RecyclingScrollRect::Animate() {
    animationSeconds += Time::Delta();
    // Checking the time first also rules out a division by zero when the duration is 0.
    if (GetScrollPosition() != targetPosition && animationSeconds < autoScrollSeconds) {
        // The share of the way still to go, falling fast and then slowly: halfway through the time
        // it is 0.0625, so a move from 0 to 100 stands at 93.75.
        const float remaining = std::pow(1 - animationSeconds / autoScrollSeconds, 4.0f);
        return PutContentAt(std::lerp(targetPosition, fromPosition, remaining));
    }
    velocity = Vec2(0);
    // Lands exactly on the target and sets the state to idle.
    ScrollTo(targetPosition, true);
}

void RecyclingScrollRect::Slip() {
    float& speed = velocity[GetLayout()];
    // Above the slip speed inertia carries the list alone. The reference means that later changes
    // to the speed act on that inertia.
    if (std::abs(speed) > GetSlipVelocity() || !ScrollLayoutGroup() || itemCount < 1) return;
    const float slipSpeed = speed < 0 ? -GetSlipVelocity() : GetSlipVelocity();
    const float current = GetScrollPosition();
    const float previous = beforeScrollPosition[GetLayout()];
    const int index = GetNearItemIndex();
    // The nearest item changed during this frame, so the list keeps drifting at the slip speed
    // towards the new one.
    if (index != GetNearItemIndex(-previous)) {
        speed = slipSpeed;
        return;
    }

    const float target = -ItemPosition(index);
    // Lands when the list has stalled or has passed the target. With a target of 200, going from
    // 190 to 205 gives -10 * 5, which is negative.
    if (current == previous || (previous - target) * (current - target) <= 0) {
        velocity = Vec2(0);
        // A small gap is closed at once and a larger one is animated: for an item of 100, a gap of
        // 5 is below the limit of 10.
        ScrollTo(target, std::abs(target - current) < SLIP_LANDING * itemSize[GetLayout()]);
    } else if ((current - target) * speed < 0 || (index > 0 && index < itemCount - 1)) {
        speed = slipSpeed;
    }
}

void RecyclingScrollRect::SnapIfOffCentre() {
    const int index = GetNearItemIndex();
    if (index < 0) return;
    const float target = -ItemPosition(index);
    // The tolerance keeps small rounding differences from starting a new animation every frame.
    if (std::abs(target - GetScrollPosition()) > RESTING_ERROR * itemSize[GetLayout()]) ScrollTo(target, false);
}

void RecyclingScrollRect::ReportCentredItem() {
    // Each newly selected item is reported once, and not before its cell has come close enough to
    // the centre.
    const RecyclingScrollItem* item = notifiedItemIndex == beforeSelectedItemIndex ? nullptr : GetSelectedScrollItem();
    if (!item || glm::distance(Vec2(item->GetRect().Position()), GetRect().WorldRect().Center()) >= CENTRED_DISTANCE)
        return;
    notifiedItemIndex = beforeSelectedItemIndex;
    OnItemSetInCenter.Raise(beforeSelectedItemIndex);
}

}  // namespace RecyclingScroll
