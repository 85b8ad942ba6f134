/*
 * Gives list cells their shared behaviour: a click scrolls the list to the cell and then raises
 * onClick. Filling a cell is left to subclasses.
 */
#include "screens/scroll/RecyclingScrollItem.h"

#include "engine/core/Log.h"
#include "screens/scroll/RecyclingScrollRect.h"

using namespace Engine;

namespace RecyclingScroll {

void RecyclingScrollItem::SetItemContents(RecyclingScrollRect&, int) {
    Log::Warning(
        "SetItemContens() is not overrided. It's necessary to attach the script which override RecyclingScrollItem to "
        "an item.");
}

void RecyclingScrollItem::OnPointerClick(const PointerEvent&) {
    ScrollToSelf();
    onClick.Raise();
}

void RecyclingScrollItem::ScrollToSelf() {
    // A cell outside a recycling list finds no group and stays where it is.
    const auto* group = Object().GetInParent<RecyclingScrollLayoutGroup>();
    if (group && group->GetScrollRect()) group->GetScrollRect()->ScrollTo(*this, false);
}

void RecyclingScrollItem::FixedAnchor() {
    // Position and size are read first, because changing the anchors can alter both; they are put
    // back afterwards.
    const Vec3 position = GetRect().LocalPosition();
    const Vec2 size = GetRect().Size();
    GetRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    GetRect().SetSize(size);
    GetRect().SetLocalPosition(position);
}

}  // namespace RecyclingScroll
