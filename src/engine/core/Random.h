#pragma once

#include <cstdint>

/// The app's only source of chance, so that a seed replays a run exactly. Main thread.
namespace Engine::Random {

void Seed(uint64_t seed);

uint32_t Bits();
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Range(int min, int max);

}  // namespace Engine::Random
