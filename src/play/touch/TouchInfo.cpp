/*
 * Derives speed, gestures and direction from one finger's recent positions and raises an event
 * when its phase, scratching or fast speed changes. TouchManager drives it through SetPhase and
 * UpdatePosition. Their order matters: a position can only count as scratching if the phase is
 * already Moved when it arrives, and coming to rest clears the scratch path.
 */
#include "play/touch/TouchInfo.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "play/touch/Gestures.h"

using namespace Engine;

namespace {

constexpr size_t CACHED_POSITIONS = 5;
constexpr size_t CACHED_SCRATCH_POSITIONS = 23;
constexpr float FALLBACK_DPI = 320;
constexpr float STATIONARY_INCHES = 0.005f;
constexpr float TAP_INCHES = 0.1f;

template <class T>
void Remember(std::vector<T>& history, T value, size_t limit) {
    // Dropping the oldest entry first keeps each history within the capacity that the constructor
    // reserved.
    if (history.size() == limit) history.erase(history.begin());
    history.push_back(value);
}

}  // namespace

TouchInfo::TouchInfo() {
    positions.reserve(CACHED_POSITIONS);
    times.reserve(CACHED_POSITIONS);
    positionsForScratch.reserve(CACHED_SCRATCH_POSITIONS);
}

float TouchInfo::GetDPI() {
    // Speeds are divided by this, so a density reported as about 0 must not get through.
    return Screen::Dpi() >= 0.01f ? Screen::Dpi() : FALLBACK_DPI;
}

void TouchInfo::SetPhase(TouchPhase value) {
    if (value == phase) return;
    const TouchPhase previous = std::exchange(phase, value);
    if (phase == TouchPhase::Stationary) {
        positionsForScratch.clear();
        stationaryTime = Time::Now();
    } else if (phase == TouchPhase::Ended) {
        moveTime = float(Time::Now() - stationaryTime);
        // The phase is already Ended when these two raise their events, which lets a listener tell
        // the end of a touch from a mere change. Both come before the phase event.
        SetScratched(false);
        SetFastSpeed(false);
    }
    OnTouchPhaseChanged.Raise(*this, previous, phase);
}

void TouchInfo::SetScratched(bool value) {
    if (std::exchange(isScratched, value) != value) OnScratchStateChanged.Raise(*this, value);
}

void TouchInfo::SetFastSpeed(bool value) {
    if (std::exchange(isFastSpeed, value) != value) OnSpeedIncreased.Raise(*this, value);
}

void TouchInfo::UpdatePosition(Vec2 newPosition) {
    previousPosition = std::exchange(position, newPosition);
    delta = previousPosition - position;
    Remember(positions, position, CACHED_POSITIONS);
    Remember(times, Time::Now(), CACHED_POSITIONS);

    // The checks follow the two histories because Speed() reads them, this newest point included.
    if (OnScratchStateChanged.HasListeners()) {
        Remember(positionsForScratch, position, CACHED_SCRATCH_POSITIONS);
        SetScratched(phase == TouchPhase::Moved &&
                     TouchScratchChecker::CheckIsScratch(positionsForScratch, Speed(), GetDPI()));
    }
    if (OnSpeedIncreased.HasListeners()) SetFastSpeed(TouchFastSpeedChecker::IsFastSpeed(Speed()));
}

float TouchInfo::Speed() const {
    return PathSpeed(positions, times, GetDPI());
}

bool TouchInfo::IsStationary() const {
    return positions.empty() || glm::distance(previousPosition, positions.front()) < GetDPI() * STATIONARY_INCHES;
}

bool TouchInfo::IsTap() const {
    // Only the first and the last place count, not the path between them: at 320 dpi they must be
    // less than 32 pixels apart.
    return glm::distance(startPosition, position) < GetDPI() * TAP_INCHES;
}

bool TouchInfo::IsFastSwipe() const {
    return TouchFastSwipeChecker::IsFastSwipe(glm::distance(startPosition, position) / GetDPI(), moveTime);
}

TouchInfo::TouchMoveDirection TouchInfo::GetTouchMoveDirection() const {
    using enum TouchMoveDirection;
    const Vec2 reach = glm::abs(delta);
    // Equal reaches include a step of zero, which therefore has no direction even while
    // StationaryDelta is 0.
    if (glm::length(delta) < StationaryDelta || reach.x == reach.y) return OTHER;
    // The delta points backwards: a finger that goes from y = 100 to y = 90 has delta.y = 10,
    // which is DOWN.
    if (reach.y > reach.x) return delta.y > 0 ? DOWN : UP;
    return delta.x > 0 ? LEFT : RIGHT;
}

Vec2 TouchInfo::ScreenPercentagePosition() const {
    return position / Screen::Size();
}
