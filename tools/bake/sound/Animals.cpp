#include <cmath>

#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

/// Pulses from the larynx through the chest, louder and quicker breathing out than breathing in.
Signal Purr(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    constexpr float BREATH_SECONDS = 2.2f;
    constexpr float OUT_SHARE = 0.56f;
    const float pulseRate = recipe["pulses"].Number({10, 80}, 25);
    const float chest = recipe["chest"].Number(HERTZ, 130);

    Signal pulses = gesture.Blank();
    const float breaths = pulses.loops ? std::round(float(pulses.Length()) / RATE / BREATH_SECONDS) : OUT_SHARE;
    for (int at = 0; at < pulses.Length();) {
        const float breath = std::fmod(breaths * float(at) / float(pulses.Length()), 1.0f);
        const bool out = breath < OUT_SHARE;
        const float share = out ? breath / OUT_SHARE : (breath - OUT_SHARE) / (1 - OUT_SHARE);
        const float level = std::sqrt(std::abs(std::sin(share * TAU / 2))) * (out ? 1 : 0.6f) * dice.Between(0.8f, 1);
        pulses.Ring(at, chest * (out ? 1 : 1.15f), 0.009f, level);
        for (int i = 0; i < Samples(0.03f); ++i) {
            pulses.Add(at + i, level * (out ? 1.2f : 1.8f) * dice.Noise() * std::exp(-float(i) / Samples(0.006f)));
        }
        at += Samples(dice.Between(0.97f, 1.03f) / (pulseRate * (out ? 1.04f : 0.94f)));
    }
    return pulses.Within({chest / 3, chest * 5});
}

/// Whistles and chirps: a tone with a few overtones that swoops along an arch, with a quiver on it.
Signal Calls(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const glm::vec2 pitches = recipe["pitch"].Pair(HERTZ);
    const glm::vec2 lengths = recipe["length"].Pair({0.01f, 2});
    const float swoop = recipe["swoop"].Number({0, 2}, 0.6f);
    const float overtones = recipe["overtones"].Number({0, 1}, 0.15f);

    Signal sound = gesture.Blank();
    for (const int at : gesture.Scatter(recipe["rate"].Number(PER_SECOND), dice)) {
        const int wanted = Samples(dice.Octaves(lengths));
        const int length = sound.loops ? wanted : std::min(wanted, sound.Length() - at);
        const float pitch = dice.Octaves(pitches);
        const float arch = dice.Between(0.3f, 0.9f);
        const float quiver = dice.Between(9, 22);
        const float amplitude = dice.Between(0.3f, 1);
        float phase = 0;
        for (int i = 0; i < length; ++i) {
            const float share = float(i) / float(length);
            const float octaves =
                swoop * std::sin(TAU * arch * share) + 0.03f * std::sin(TAU * quiver * float(i) / RATE);
            phase = std::fmod(phase + TAU * pitch * std::exp2(octaves / 2) / RATE, TAU);
            const float tone = std::sin(phase) + overtones * (std::sin(2 * phase) + overtones * std::sin(3 * phase));
            sound.Add(at + i, amplitude * tone * std::pow(std::sin(share * TAU / 2), 2.0f));
        }
    }
    return sound;
}

const Voice PURR{"purr", Purr};
const Voice CALLS{"calls", Calls};

}  // namespace
}  // namespace Bake::Sound
