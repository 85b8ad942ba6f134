/*
 * Drives a horizontal recycling list with drags, jumps and animated scrolls, and checks where it
 * comes to rest. Show has to run first in a test, since it builds the list and hooks up the two
 * counters that later checks read. An item's place is taken as its cell's x plus the content's x,
 * so zero means centred.
 */
#include "screens/scroll/RecyclingScrollRect.h"

#include <cmath>

#include "support/UiTest.h"

using namespace Engine;
using namespace RecyclingScroll;

namespace {

constexpr float ITEM_WIDTH = 200;

class Scrolling : public UiTest {
protected:
    void Show(int itemCount, ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic) {
        Build([=, this](Canvas canvas) {
            list = Theme::Box(canvas, "List").Add<RecyclingScrollRect>();
            Theme::SetUpScrollView(*list, HORIZONTAL);
            Theme::ContentOf(*list).Add<RecyclingScrollLayoutGroup>();
            list->SetMovementType(movement);
            list->SetItemSize({ITEM_WIDTH, 200});
            list->SetItemSource([this](SceneObject& parent) -> RecyclingScrollItem& {
                // Counts cells built, not items shown: reused cells do not come through here
                // again, which is why 10,000 items can stay under 20.
                ++cellsMade;
                return Theme::Box(parent, "Cell").Size(ITEM_WIDTH, 200).Add<RecyclingScrollItem>();
            });
            list->SetItemCount(itemCount);
            list->OnItemSetInCenter.Add(this, [this](int index) { centred = index; });
        });
    }

    /// The item whose cell is in the middle once the list has come to rest.
    int RestingItem() {
        Wait(4);
        const RecyclingScrollItem* cell = list->GetSelectedScrollItem();
        // No index is negative, so -1 cannot be mistaken for an item.
        if (!cell) return -1;
        const float fromMiddle = RectTransform::Of(cell->Object()).LocalPosition().x + list->content->LocalPosition().x;
        EXPECT_NEAR(fromMiddle, 0, 1);
        EXPECT_EQ(centred, cell->itemIndex);
        return cell->itemIndex;
    }

    Ref<RecyclingScrollRect> list;
    int cellsMade = 0;
    int centred = -1;
};

TEST_F(Scrolling, ALongListReusesAFewCellsAndAlwaysRestsOnAnItem) {
    Show(10'000);
    EXPECT_EQ(RestingItem(), 0);
    // Dragging left by 2.4 item widths from item 0 leaves item 2 as the nearest one.
    Drag(MIDDLE, MIDDLE - Vec2(2.4f * ITEM_WIDTH / UNITS_PER_PIXEL, 0), 60, 30);
    EXPECT_EQ(RestingItem(), 2);
    Drag({500, 480}, {100, 480}, 6);
    EXPECT_GT(RestingItem(), 10);
    list->ScrollAt(9'999, false);
    EXPECT_EQ(RestingItem(), 9'999);
    Drag({500, 480}, {100, 480}, 6);
    EXPECT_EQ(RestingItem(), 9'999);
    EXPECT_LT(cellsMade, 20);

    // Proves the log was clean so far, so the two errors counted below belong to the two bad
    // calls: index 10,000 is one past the last item, and a count cannot be -1. Both leave the list
    // as it was.
    EXPECT_TRUE(errors.empty());
    list->ScrollAt(10'000, true);
    list->SetItemCount(-1);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(RestingItem(), 9'999);
}

TEST_F(Scrolling, AnAnimatedScrollEasesOut) {
    Show(20);
    const float start = list->GetScrollPosition();
    list->autoScrollSeconds = 1;
    list->ScrollAt(10, false);
    Wait(0.5f);
    // Halfway through the one second, a quartic ease-out has covered 1 - 0.5^4 = 0.9375 of the
    // way. The position falls as the list moves on, hence start minus current.
    EXPECT_NEAR((start - list->GetScrollPosition()) / (10 * ITEM_WIDTH), 0.9375, 0.01);
}

TEST_F(Scrolling, AListWithAnEndInsetRestsItsEndItemsAtTheEdgesAndTheOthersCentred) {
    Show(12);
    // An end item rests half an item from the middle, where centring it would show half an item of nothing.
    const float edge = ITEM_WIDTH / 2;
    // Centring an end item would take an inset of half the view less half an item. This is half an
    // item less, so item 0 stops 100 units left of the middle and item 11 stops 100 right of it.
    list->endInset = list->GetRect().Size().x / 2 - ITEM_WIDTH;
    const auto fromMiddle = [&](int index) {
        const RecyclingScrollItem* cell = list->ScrollLayoutGroup()->GetScrollItem(index);
        // NAN fails any EXPECT_NEAR, so an item without a cell cannot pass.
        return cell ? RectTransform::Of(cell->Object()).LocalPosition().x + list->content->LocalPosition().x : NAN;
    };
    const struct {
        int index;
        float rest;
    } cases[] = {{0, -edge}, {1, 0}, {2, 0}, {11, edge}, {10, 0}};
    for (const auto& [index, rest] : cases) {
        list->ScrollAt(index, true);
        Wait(1);
        EXPECT_NEAR(fromMiddle(index), rest, 1) << index;
        EXPECT_EQ(list->GetNearItemIndex(), index);
        EXPECT_NEAR(list->StepsFromRest(index), 0, 0.01) << index;
        // Steps count rests, not units: the neighbour is one step away even at an end, where the
        // rests lie closer.
        EXPECT_NEAR(list->StepsFromRest(index == 0 ? 1 : index - 1), 1, 0.01) << index;
    }

    // Rests lie nearer together at an end: a drag past the second rest, by less than half the way on to the third,
    // settles on the second.
    list->ScrollAt(0, true);
    Wait(1);
    const float between = ITEM_WIDTH + list->ScrollLayoutGroup()->Spacing() - edge;
    // Without spacing, `between` is 200 - 100 = 100, so this drags 130 units. That is 30 past the
    // second rest, and the third is 200 on from there.
    Drag(MIDDLE, MIDDLE - Vec2(1.3f * between / UNITS_PER_PIXEL, 0), 60, 30);
    Wait(4);
    EXPECT_EQ(list->GetNearItemIndex(), 1);
    EXPECT_NEAR(fromMiddle(1), 0, 1);
}

TEST_F(Scrolling, AnUnrestrictedListWrapsRound) {
    Show(12, ScrollRect::MovementType::Unrestricted);
    // Dragging right from item 0 leads to about -2.2, whose nearest item, -2, wraps to 10 of 12.
    Drag(MIDDLE, MIDDLE + Vec2(2.2f * ITEM_WIDTH / UNITS_PER_PIXEL, 0), 60, 30);
    EXPECT_EQ(RestingItem(), 10);
}

}  // namespace
