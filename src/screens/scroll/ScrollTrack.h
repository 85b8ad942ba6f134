#pragma once

#include <optional>

namespace RecyclingScroll {

/// The items that have cells, both ends included. In an endless list `end` may come before `begin`.
struct ItemWindow {
    int begin = 0;
    int end = 0;

    bool Contains(int index) const {
        return begin <= end ? index >= begin && index <= end : index >= begin || index <= end;
    }
};

/// The arithmetic of a line of equal cells. A position is the content's anchored position along the axis.
/// It is worked in doubles, since a long list's positions outgrow a float's precision.
struct ScrollTrack {
    int itemCount = 0;
    double pitch = 0;
    double direction = 1;  ///< +1 when later items lie toward greater coordinates (rightward), -1 when downward.
    bool infinite = false;
    double position = 0;
    /// How far an item at either end of a finite list rests from the centre, toward its end: 0 for the centre.
    double endSlack = 0;

    /// The position that centres an item; in an endless list, the one nearest to the present position.
    double IndexToPosition(int index) const;
    /// Takes a negated position. -1 when there are no items.
    int PositionToNearItemIndex(double negatedPosition) const;
    /// Where the list comes to rest on an item: centred, unless it lies so near an end that centring it would show
    /// more than `endSlack` of nothing beyond that end.
    double RestingPosition(int index) const;
    /// The item on which the list rests nearest to the present position. -1 when there are no items.
    int NearestRest() const;
    /// How far the present position is from resting on the item, in steps to the neighbouring rest on that side: 0 at
    /// rest on it, 1 at rest on that neighbour.
    double StepsFromRest(int index) const;
    /// The items within `reach` to either side of one.
    ItemWindow WindowAround(int centre, double reach) const;
};

/// Where a cell lies on a wheel that is seen from the front.
struct WheelPlace {
    float along = 0;
    float depth = 0;
    float degrees = 0;
};

/// `offset` is the cell's distance from the view's centre along the rim. Nothing for a cell round the back.
std::optional<WheelPlace> PlaceOnWheel(float offset, float radius);

}  // namespace RecyclingScroll
