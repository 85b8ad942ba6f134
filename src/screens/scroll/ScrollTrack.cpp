#include "screens/scroll/ScrollTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace RecyclingScroll {

double ScrollTrack::IndexToPosition(int index) const {
    if (pitch <= 0) return 0;
    if (!infinite) return -direction * (index - (itemCount - 1) / 2.0) * pitch;
    const double lap = itemCount * pitch;
    const double onFirstLap = lap / 2 - index * pitch;
    return direction * (onFirstLap + lap * std::floor((direction * position - onFirstLap) / lap + 0.5));
}

int ScrollTrack::PositionToNearItemIndex(double negatedPosition) const {
    if (itemCount <= 1 || pitch <= 0) return itemCount > 0 ? 0 : -1;
    const double steps = direction * negatedPosition / pitch + itemCount / 2.0;
    if (!infinite) return int(std::clamp(std::floor(steps), 0.0, itemCount - 1.0));
    const double withinLap = steps - itemCount * std::floor(steps / itemCount);
    return int(std::nearbyint(withinLap)) % itemCount;
}

double ScrollTrack::RestingPosition(int index) const {
    const double centred = IndexToPosition(index);
    if (infinite || endSlack <= 0 || itemCount < 1) return centred;
    const double first = IndexToPosition(0), last = IndexToPosition(itemCount - 1);
    const double inward = first >= last ? 1 : -1;  // From the first item's rest toward the last's.
    const double fromFirst = first - inward * endSlack, fromLast = last + inward * endSlack;
    // A list too short to fill the view rests as a group in the middle.
    if ((fromFirst - fromLast) * inward < 0) return (first + last) / 2;
    return std::clamp(centred, std::min(fromFirst, fromLast), std::max(fromFirst, fromLast));
}

int ScrollTrack::NearestRest() const {
    const int centred = PositionToNearItemIndex(-position);
    if (centred < 0 || infinite || endSlack <= 0) return centred;
    int nearest = centred;
    for (int index = std::max(0, centred - 2); index <= std::min(itemCount - 1, centred + 2); ++index) {
        if (std::abs(RestingPosition(index) - position) < std::abs(RestingPosition(nearest) - position))
            nearest = index;
    }
    return nearest;
}

double ScrollTrack::StepsFromRest(int index) const {
    const double rest = RestingPosition(index), away = position - rest;
    double step = pitch;
    for (const int neighbour : {index - 1, index + 1}) {
        if (infinite || neighbour < 0 || neighbour >= itemCount) continue;
        const double between = RestingPosition(neighbour) - rest;
        if (between * away > 0) step = std::abs(between);
    }
    return step > 0 ? std::abs(away) / step : 0;
}

ItemWindow ScrollTrack::WindowAround(int centre, double reach) const {
    const int half = pitch > 0 ? int(std::min(std::ceil(reach / pitch), double(itemCount / 2))) : 0;
    if (itemCount < 3 || 2 * half + 1 >= itemCount) return {0, itemCount - 1};
    if (!infinite) return {std::max(0, centre - half), std::min(itemCount - 1, centre + half)};
    return {(centre - half + itemCount) % itemCount, (centre + half) % itemCount};
}

std::optional<WheelPlace> PlaceOnWheel(float offset, float radius) {
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    const float angle = offset / radius;
    if (!(std::abs(angle) < HALF_TURN / 2)) return std::nullopt;
    return WheelPlace{radius * std::sin(angle), radius * (1 - std::cos(angle)), -angle * 180 / HALF_TURN};
}

}  // namespace RecyclingScroll
