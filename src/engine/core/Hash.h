#pragma once

#include <cstdint>
#include <cstring>

namespace Engine {

/// Folds a value into a running hash, for telling states apart quickly. Not for anything that an adversary chooses.
inline void HashMix(uint64_t& into, uint64_t value) {
    into ^= value + 0x9e3779b97f4a7c15ull + (into << 6) + (into >> 2);
}

/// By its bits, so that any change of the value counts.
inline void HashMix(uint64_t& into, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    HashMix(into, uint64_t(bits));
}

}  // namespace Engine
