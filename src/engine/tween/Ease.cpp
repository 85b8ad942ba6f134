/*
 * Maps time to progress, by a fixed formula for an `Ease` or by cubic pieces between the keys of a
 * `Curve`.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Needs at least two keys. Between the ends it takes the harmonic mean of the chords on both
// sides, which leans to the flatter one and so prevents overshoot: chords of 1 and 3 give 1.5.
// Chords of opposite sign, or a flat one, give 0.
float SlopeAt(const std::vector<Curve::Key>& keys, size_t i) {
    const auto chord = [&](size_t from) {
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    if (i == 0) return chord(0);
    if (i + 1 == keys.size()) return 0;
    const float before = chord(i - 1);
    const float after = chord(i);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    constexpr float BACK_OVERSHOOT = 1.70158f;  // A tenth past the end.
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutQuint: return 1 - std::pow(left, 5.0f);
        // At `t` = 0 the power alone would give 2^-10, a small jump at the start.
        case Ease::InExpo: return t > 0 ? std::exp2(-10 * left) : 0;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - left * left);
        case Ease::OutBack: return 1 + left * left * (BACK_OVERSHOOT - (BACK_OVERSHOOT + 1) * left);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // Stops before the last key, since `time` is below its time. The piece found has a `span`
    // above 0 even if keys share a time.
    size_t i = 0;
    while (time >= keys[i + 1].time) ++i;
    const float span = keys[i + 1].time - keys[i].time;
    const float t = (time - keys[i].time) / span;
    const float left = 1 - t;
    // A cubic Hermite piece: the second term is 0 at both keys and only sets the slopes there.
    return std::lerp(keys[i].value, keys[i + 1].value, t * t * (3 - 2 * t)) +
           span * t * left * (left * SlopeAt(keys, i) - t * SlopeAt(keys, i + 1));
}

}  // namespace Engine
