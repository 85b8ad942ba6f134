/*
 * Keeps one clock that moves only in Advance, so time stands still within a frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct Clock {
    float delta = 0;
    float scale = 1;
    double now = 0;
    double real = 0;
    uint64_t frame = 0;
    std::chrono::system_clock::time_point launch = std::chrono::system_clock::now();
} state;

}  // namespace

float Delta() {
    return state.delta;
}

double Now() {
    return state.now;
}

double RealSinceStart() {
    return state.real;
}

std::chrono::system_clock::time_point WallClock() {
    return state.launch + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(state.real));
}

uint64_t FrameCount() {
    return state.frame;
}

void SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

void Advance(float realSeconds) {
    // The cap comes before the scale: half a second at scale 2 gives a delta of 0.2, while `real`
    // gains the full 0.5.
    state.delta = std::clamp(realSeconds, 0.0f, MAX_DELTA) * state.scale;
    state.now += state.delta;
    state.real += realSeconds;
    ++state.frame;
}

void Reset() {
    // Also puts the scale back to 1 and takes a new launch time.
    state = {};
}

}  // namespace Engine::Time
