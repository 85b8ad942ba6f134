/*
 * Judges a finger's path from its recorded points alone and keeps no state; pixel distances are
 * related to the dpi, so the limits hold on any screen.
 */
#include "play/touch/Gestures.h"

#include <algorithm>
#include <numeric>

using Engine::Vec2;

float PathSpeed(std::span<const Vec2> points, std::span<const double> times, float dpi) {
    if (points.size() < 3) return 0;
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto seconds = float(times[i] - times[i - 1]);
        // A step that took no time adds nothing but still counts in the mean: steps of 10 inches
        // per second and of no duration give 10 / 2 = 5.
        if (seconds > 0) sum += glm::distance(points[i], points[i - 1]) / dpi / seconds;
    }
    return sum / float(points.size() - 1);
}

bool TouchScratchChecker::CheckIsScratch(std::span<const Vec2> points, float speed, float dpi) {
    constexpr size_t MIN_POINTS = 5;
    constexpr float MIN_SPEED = 0.8f;
    constexpr int MIN_REVERSALS = 2;
    constexpr float RADIUS_INCHES = 3;
    if (points.size() < MIN_POINTS || speed < MIN_SPEED || NotSameDirectionCount(points) < MIN_REVERSALS) return false;
    const Vec2 centre = PositionsCenter(points);
    return std::ranges::all_of(points, [&](Vec2 point) { return glm::distance(point, centre) <= RADIUS_INCHES * dpi; });
}

int TouchScratchChecker::NotSameDirectionCount(std::span<const Vec2> points) {
    int reversals = 0;
    // Five points, the fewest that CheckIsScratch accepts, allow i = 1 and 2 only, so both turns
    // must then be reversals.
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        if (glm::dot(points[i + 1] - points[i], points[i] - points[i - 1]) < 0) ++reversals;
    }
    return reversals;
}

Vec2 TouchScratchChecker::PositionsCenter(std::span<const Vec2> points) {
    return points.empty() ? Vec2(0) : std::accumulate(points.begin(), points.end(), Vec2(0)) / float(points.size());
}

bool TouchFastSwipeChecker::IsFastSwipe(float inches, float swipeTime) {
    constexpr float MIN_INCHES = 2;
    constexpr float MAX_SECONDS = 0.15f;
    return swipeTime < MAX_SECONDS && inches > MIN_INCHES;
}
