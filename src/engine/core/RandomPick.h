#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace Engine::Random {

/// Any one entry; null when there is none.
template <class T>
const T* Pick(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[Range(0, int(list.size()))];
}

template <class T>
T PickOr(const std::vector<T>& list, T fallback = {}) {
    const T* picked = Pick(list);
    return picked ? *picked : fallback;
}

}  // namespace Engine::Random
