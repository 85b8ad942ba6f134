/*
 * Draws from one shared generator, so the order of calls shapes results too.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) {
    generator.seed(seed);
}

uint32_t Bits() {
    return uint32_t(generator() >> 32);
}

float Range(float min, float max) {
    return min + (max - min) * float(double(Bits()) / UINT32_MAX);
}

int Range(int min, int max) {
    // Scales by the product's upper half: for 0 to 10, a draw of 0x80000000 gives 5.
    return max > min ? int(min + int64_t(uint64_t(Bits()) * uint64_t(int64_t(max) - min) >> 32)) : min;
}

}  // namespace Engine::Random
