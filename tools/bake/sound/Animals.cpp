/*
 * Synthesises two animal voices, a purr built pulse by pulse and calls built as swooping tones.
 * Both start from the gesture's blank signal, add sound to it sample by sample and return it for
 * `RenderClip` to weigh and mix. Their chance comes from the dice that `RenderClip` passes to
 * every voice in turn, so an added or dropped draw also changes what follows it.
 */
#include <cmath>

#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

/// Pulses from the larynx through the chest, louder and quicker breathing out than breathing in. No two breaths are
/// quite as long or as deep.
Signal Purr(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    constexpr glm::vec2 BREATH_SECONDS{1.6f, 3};
    constexpr float OUT_SHARE = 0.56f;
    const float pulseRate = recipe["pulses"].Number({10, 80}, 25);
    const float chest = recipe["chest"].Number(HERTZ, 130);

    Signal pulses = gesture.Blank();
    struct Breath {
        int start, length;
        float depth;
    };
    std::vector<Breath> breaths;
    if (pulses.loops) {
        std::vector<float> lengths;
        float total = 0;
        // Stops within 0.8 s of the loop's length, or past it; the lengths are then scaled to fit.
        // For 10 s the total ends between 9.2 and 12.2 s.
        while (total < float(pulses.Length()) / RATE - BREATH_SECONDS.x / 2) {
            lengths.push_back(dice.Between(BREATH_SECONDS.x, BREATH_SECONDS.y));
            total += lengths.back();
        }
        float start = 0;
        for (const float length : lengths) {
            const float samples = float(pulses.Length()) * length / total;  // The last breath closes the loop.
            breaths.push_back({int(start), int(start + samples) - int(start), dice.Between(0.7f, 1)});
            start += samples;
        }
        // Takes up what rounding left over, so that the breaths cover the loop exactly.
        breaths.back().length = pulses.Length() - breaths.back().start;
    } else {
        // A one-shot only breathes out: 5600 samples make a breath of about 10000, whose outward
        // 0.56 fills the signal.
        breaths.push_back({0, int(float(pulses.Length()) / OUT_SHARE), 1});
    }

    size_t current = 0;
    for (int at = 0; at < pulses.Length();) {
        while (current + 1 < breaths.size() && at >= breaths[current + 1].start) ++current;
        const Breath& breath = breaths[current];
        const float within = float(at - breath.start) / float(breath.length);
        const bool out = within < OUT_SHARE;
        const float share = out ? within / OUT_SHARE : (within - OUT_SHARE) / (1 - OUT_SHARE);
        // Silent at each turn of the breath. The `abs` keeps a sine that rounds to just below zero
        // from becoming NaN in the root.
        const float level =
            breath.depth * std::sqrt(std::abs(std::sin(share * TAU / 2))) * (out ? 1 : 0.6f) * dice.Between(0.8f, 1);
        pulses.Ring(at, chest * (out ? 1 : 1.15f), 0.009f, level);
        for (int i = 0; i < Samples(0.03f); ++i) {
            const float swell = std::min(float(i) / Samples(Signal::ATTACK), 1.0f);
            pulses.Add(at + i,
                       swell * level * (out ? 1.2f : 1.8f) * dice.Noise() * std::exp(-float(i) / Samples(0.006f)));
        }
        // At 25 pulses a second this gives about 26 breathing out and 23.5 breathing in, give or
        // take 3%.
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
        // A one-shot's call is shortened, not cut off, so its swell still closes at the end.
        const int length = sound.loops ? wanted : std::min(wanted, sound.Length() - at);
        const float pitch = dice.Octaves(pitches);
        // In turns of a sine: 0.5 brings the pitch back to where it began, 0.9 ends below it.
        const float arch = dice.Between(0.3f, 0.9f);
        const float quiver = dice.Between(9, 22);
        const float amplitude = dice.Between(0.3f, 1);
        float phase = 0;
        for (int i = 0; i < length; ++i) {
            const float share = float(i) / float(length);
            const float octaves =
                swoop * std::sin(TAU * arch * share) + 0.03f * std::sin(TAU * quiver * float(i) / RATE);
            // Summed step by step because the pitch moves; wrapping at a whole turn leaves the
            // overtones unbroken. The halving makes a swoop of 2 rise one octave.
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
