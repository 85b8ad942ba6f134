#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollRect.h"
#include "screens/scroll/RecyclingScrollLayoutGroup.h"

namespace RecyclingScroll {

enum class InitialPosition { FirstItem = 0, MiddleItem = 1, LastItem = 2, SelectItemIndex = 3, NearItem = 4 };

/// A one-axis list of equal cells, of any length, that always comes to rest with an item in its centre, or, with an
/// `endInset`, with its first and last items that far from the view's edges.
/// Its content carries a `RecyclingScrollLayoutGroup`. With unrestricted movement it wraps round without end.
class RecyclingScrollRect : public Engine::ScrollRect {
public:
    float autoScrollSeconds = 0.65f;
    /// The speed, in view lengths a second, at which a flung list creeps on to the next item.
    float slipVelocityRate = 0.25f;
    InitialPosition initialPosition = InitialPosition::FirstItem;
    int initialPositionItemIndex = 0;
    /// Where set, a finite list rests on an item near an end with that end's item this far from the view's edge
    /// rather than with the item centred, so that it shows no band of nothing beyond its end.
    std::optional<float> endInset;

    /// Another item has become the nearest to the centre.
    Engine::Event<int> onSelectItem;
    /// The selected item has arrived there.
    Engine::Event<int> OnItemSetInCenter;
    Engine::Event<int> OnForceActivate;
    Engine::Event<const Engine::PointerEvent&> OnBeginDragEvent;

    int ItemCount() const { return itemCount; }
    /// A negative count logs an error and changes nothing.
    void SetItemCount(int value);
    Engine::Vec2 ItemSize() const { return itemSize; }
    void SetItemSize(Engine::Vec2 value);
    const Engine::Template<RecyclingScrollItem>& ItemSource() const { return itemSource; }
    void SetItemSource(Engine::Template<RecyclingScrollItem> value);
    /// Bends the cells onto a cylinder.
    bool WheelEffect() const { return wheelEffect; }
    void SetWheelEffect(bool value);

    /// The axis that it scrolls along.
    int GetLayout() const { return vertical ? Engine::VERTICAL : Engine::HORIZONTAL; }
    void SetLayoutAxis(int axis);
    bool InfiniteScroll() const { return GetMovementType() == MovementType::Unrestricted; }
    void SetMovementType(MovementType value) override;

    RecyclingScrollLayoutGroup* ScrollLayoutGroup() const;
    virtual void UpdateLayout();
    void UpdateItemContent(int itemIndex);
    void UpdateAllItemContent();

    bool Initialized() const { return initialized; }
    /// Once, at the first layout pass that has items.
    void SetInitialPosition();

    void ScrollTo(float offset, bool immediate);
    void ScrollTo(const RecyclingScrollItem& item, bool immediate) { ScrollAt(item.itemIndex, immediate); }
    void ScrollAt(int index, bool immediate);
    void ScrollToNearItem(bool immediate);

    float GetScrollPosition() const { return content ? content->AnchoredPosition()[GetLayout()] : 0; }
    float FirstItemPosition() const { return ItemPosition(0); }
    float LastItemPosition() const { return ItemPosition(itemCount - 1); }
    int GetNearItemIndex() const { return GetNearItemIndex(-GetScrollPosition()); }
    int GetNearItemIndex(float negatedPosition) const;
    /// How far the list is from resting on the item, in steps between rests: 0 at rest on it.
    float StepsFromRest(int index) const;
    float GetSlipVelocity() const { return slipVelocityRate * GetRect().Size()[GetLayout()]; }

    int GetSelectedItemIndex() const { return beforeSelectedItemIndex; }
    RecyclingScrollItem* GetSelectedScrollItem() const;
    Engine::SceneObject* GetSelectedItem() const;
    void NotifySelectItem(int selectIndex);
    virtual void NotifySelectItem() { NotifySelectItem(GetNearItemIndex()); }
    void Activate() { OnForceActivate.Raise(beforeSelectedItemIndex); }

    void StopMovement() override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnScroll(const Engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void SetContentAnchoredPosition(Engine::Vec2 position) override;
    virtual void AutoScroll();

private:
    enum class Motion { Idle, Dragging, Slipping, Animating };

    float ItemPosition(int index) const;
    void PutContentAt(float position);
    void SetContentProperties();
    void Animate();
    void Slip();
    void SnapIfOffCentre();
    void ReportCentredItem();

    int itemCount = 0;
    Engine::Vec2 itemSize{0};
    Engine::Template<RecyclingScrollItem> itemSource;
    bool wheelEffect = false;

    Engine::Ref<Engine::RectTransform> beforeContent;
    Engine::Vec2 beforeScrollPosition{0};
    int beforeSelectedItemIndex = -1;
    std::optional<int> notifiedItemIndex;
    bool initialized = false;

    Motion motion = Motion::Idle;
    float pauseSeconds = 0;
    float animationSeconds = 0;
    float fromPosition = 0;
    float targetPosition = 0;
};

}  // namespace RecyclingScroll
