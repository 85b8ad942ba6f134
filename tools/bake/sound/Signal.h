#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "bake/paint/Noise.h"

namespace Bake::Sound {

inline constexpr int RATE = 48000;
inline constexpr float TAU = 2 * std::numbers::pi_v<float>;

inline int Samples(float seconds) {
    return int(seconds * RATE);
}
inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Chance that depends on a text alone, so that a recipe always gives the same sound.
class Dice : public Chance {
public:
    explicit Dice(const std::string& seed);

    float Unit() { return Between(0, 1); }
    float Noise() { return Between(-1, 1); }
    /// Evenly spread in pitch, or in any other ratio.
    float Octaves(glm::vec2 range) { return range.x * std::pow(range.y / range.x, Unit()); }
    /// From 0 to 1 and mostly small: the more so, the larger `rarity`.
    float Loudness(float rarity) { return std::pow(Unit(), rarity); }
};

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    Filter(float hertz, float sharpness) { Tune(hertz, sharpness); }
    void Tune(float hertz, float sharpness);

    float Low(float input);
    /// Unity gain at its frequency.
    float Band(float input);
    float High(float input);

private:
    void Step(float input);

    float slope = 0, damping = 0, scale = 0;
    float first = 0, second = 0, band = 0, low = 0;
};

/// Mono samples. In a loop, whatever runs past the end comes in again at the start, so there is no seam to hide.
class Signal {
public:
    Signal(int length, bool loops) : samples(length), loops(loops) {}

    std::vector<float> samples;
    bool loops;

    int Length() const { return int(samples.size()); }
    Signal Blank() const { return {Length(), loops}; }

    void Add(int at, float value) {
        if (loops) at %= Length();
        if (at < Length()) samples[at] += value;
    }
    void Mix(const Signal& other, float gain);
    void Scale(float gain);

    /// A damped sine whose pitch grows by `rise` of itself in each `decay`, the seconds in which it falls to 1/e. It
    /// swells in over `attack` seconds, so that it does not tick; its decay begins at the top of the swell.
    void Ring(int at, float hertz, float decay, float amplitude, float rise = 0, float attack = ATTACK);

    /// The gentlest start that still sounds like a blow.
    static constexpr float ATTACK = 0.001f;

    /// Each sample becomes `process(sample, index)`. A loop goes round twice, to start with its filters settled.
    template <class Process>
    Signal Through(Process process) const {
        Signal result = Blank();
        for (int pass = loops ? 0 : 1; pass < 2; ++pass) {
            for (int i = 0; i < Length(); ++i) result.samples[i] = process(samples[i], i);
        }
        return result;
    }

    Signal WhiteNoise(Dice& dice) const;
    /// Twelve decibels an octave on each side of the band.
    Signal Within(glm::vec2 hertz) const;

    /// The root mean square, weighted as the ear weighs it: over all of a loop, or a one-shot's loudest fifth second.
    float Loudness() const;
};

}  // namespace Bake::Sound
