#pragma once

#include <span>

#include "engine/core/Math.h"

// What a finger's path amounts to. Points are in screen pixels, speeds in inches per second.

/// The mean speed between consecutive points; 0 with fewer than three.
float PathSpeed(std::span<const Engine::Vec2> points, std::span<const double> times, float dpi);

namespace TouchScratchChecker {

/// Whether a moving finger goes briskly to and fro on one spot.
bool CheckIsScratch(std::span<const Engine::Vec2> points, float speed, float dpi);
/// How often the path turns back, its last step aside.
int NotSameDirectionCount(std::span<const Engine::Vec2> points);
Engine::Vec2 PositionsCenter(std::span<const Engine::Vec2> points);

}  // namespace TouchScratchChecker

namespace TouchFastSwipeChecker {

bool IsFastSwipe(float inches, float swipeTime);

}  // namespace TouchFastSwipeChecker

namespace TouchFastSpeedChecker {

inline constexpr float FAST_SPEED_COEFF = 20;

inline bool IsFastSpeed(float speed) {
    return speed > FAST_SPEED_COEFF;
}

}  // namespace TouchFastSpeedChecker
