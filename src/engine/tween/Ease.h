#pragma once

#include <vector>

namespace Engine {

enum class Ease { Linear, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, OutQuint, InExpo, InCirc, OutCirc, OutBack };

/// The share of the way covered at time `t`, from 0 to 1.
float Evaluate(Ease ease, float t);

/// A smooth curve through keys in time order, level at each peak and trough so that it overshoots none of them.
struct Curve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;

    /// Holds the first and last values outside the keys. With no keys, the time itself.
    float Evaluate(float time) const;
};

}  // namespace Engine
