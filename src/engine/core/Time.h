#pragma once

#include <chrono>
#include <cstdint>

/// The app's only source of time, so that a fixed step replays a run exactly. Main thread; seconds throughout.
namespace Engine::Time {

inline constexpr float FIXED_DELTA = 1.0f / 50;
inline constexpr float MAX_DELTA = 0.1f;

/// The length of this frame, capped and scaled.
float Delta();
/// The sum of `Delta` over the run.
double Now();
/// Since the app started, neither capped nor scaled.
double RealSinceStart();
/// The calendar time: the time of launch plus `RealSinceStart`.
std::chrono::system_clock::time_point WallClock();
uint64_t FrameCount();

void SetScale(float scale);

/// For the frame loop: begins a frame that comes this long after the last.
void Advance(float realSeconds);
void Reset();

}  // namespace Engine::Time
