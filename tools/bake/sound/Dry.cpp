#include <cmath>

#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

/// Micro-clicks, as of threads that part or creases that buckle. One sets off a short avalanche of others.
Signal Crackle(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const glm::vec2 band = recipe["band"].Pair(HERTZ);
    const float cycles = recipe["cycles"].Number({0.3f, 100}, 1.5f);
    const float rarity = recipe["rarity"].Number({0.5f, 10}, 3);
    const float avalanche = recipe["avalanche"].Number({0, 0.95f}, 0.5f);
    const float spacing = recipe["spacing"].Number({0.0002f, 0.05f}, 0.003f);

    Signal sound = gesture.Blank();
    for (int at : gesture.Scatter(recipe["rate"].Number(PER_SECOND), dice)) {
        float amplitude = (0.03f + dice.Loudness(rarity)) * std::sqrt(gesture.effort.samples[at]);
        const float centre = dice.Octaves(band);
        do {
            for (const float partial : {dice.Between(0.8f, 1.2f), dice.Between(1.3f, 1.9f)}) {
                sound.Ring(at, centre * partial, cycles / centre, amplitude * dice.Noise() / partial);
            }
            at += Samples(spacing * dice.Between(0.3f, 1.7f));
            amplitude *= dice.Between(0.6f, 1.05f);
        } while (dice.Unit() < avalanche);
    }
    return sound.Within({band.x / 2, band.y * 1.6f});
}

/// Loose pieces that knock together, and go on doing so for a moment after the push. Each rings like the others,
/// nearly.
Signal Collisions(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const float settle = recipe["settle"].Number({0.005f, 0.5f}, 0.05f);
    const float ring = recipe["ring"].Number({0.0002f, 0.1f});
    const float spread = recipe["spread"].Number({0, 0.5f}, 0.12f);
    std::vector<float> pitches;
    for (const Recipe& pitch : recipe["resonators"].SomeItems()) pitches.push_back(pitch.Number(HERTZ));

    Gesture shaken = gesture;
    float energy = 0;
    const float fall = std::exp(-1 / (settle * RATE));
    shaken.effort = gesture.effort.Through([&](float effort, int) { return energy = std::max(effort, energy * fall); });

    Signal sound = gesture.Blank();
    for (const int at : shaken.Scatter(recipe["rate"].Number(PER_SECOND), dice)) {
        const float amplitude = (0.05f + dice.Loudness(2.5f)) * shaken.effort.samples[at];
        const float size = 1 + spread * dice.Noise();
        for (const float pitch : pitches) sound.Ring(at, pitch * size, ring, amplitude * dice.Noise());
    }
    return sound;
}

/// Fibres that catch on the finger and let go: each catch releases a few grains of noise at once, and the catches come
/// quicker and brighter as the stroke quickens, so the sound is a patter that follows the finger rather than a hiss.
/// `ribs` is a weave's ridges a second.
Signal Grains(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const glm::vec2 band = recipe["band"].Pair(HERTZ);
    const int length = Samples(recipe["length"].Number({0.0005f, 0.1f}, 0.008f));
    const float ribs = recipe["ribs"].Number({0, 2000}, 0);
    const int cluster = recipe["cluster"].Integer({1, 12}, 4);

    Gesture quickened = gesture;  // Catches come with speed as well as with effort.
    for (int i = 0; i < quickened.effort.Length(); ++i)
        quickened.effort.samples[i] *= 0.25f + 1.5f * gesture.speed.samples[i];

    Signal sound = gesture.Blank();
    const float rate = recipe["rate"].Number(PER_SECOND, 1500) / float(cluster);
    for (const int caught : quickened.Scatter(rate, dice)) {
        const float speed = gesture.speed.samples[caught];
        const float strength = (0.15f + dice.Loudness(2.5f)) * std::sqrt(gesture.effort.samples[caught]);
        int at = caught;
        for (int grain = 1 + int(dice.Unit() * float(2 * cluster)); grain > 0; --grain) {
            Filter fibre(dice.Octaves(band) * (0.6f + 0.8f * speed), 2.5f);
            const float amplitude = strength * (0.3f + dice.Loudness(2));
            for (int i = 0; i < length; ++i) {
                const float share = float(i) / float(length);
                sound.Add(at + i, amplitude * share * (1 - share) * fibre.Band(dice.Noise()));
            }
            at += int(float(length) * dice.Between(0.2f, 1.2f));
        }
    }
    float phase = 0;
    for (int i = 0; i < sound.Length() && ribs > 0; ++i) {
        phase = std::fmod(phase + ribs * (0.4f + gesture.speed.samples[i]) / RATE, 1.0f);
        sound.samples[i] *= 1 - 0.75f * std::cos(TAU * phase);
    }
    return sound.Within({band.x / 2, band.y * 1.3f});
}

const Voice CRACKLE{"crackle", Crackle};
const Voice COLLISIONS{"collisions", Collisions};
const Voice GRAINS{"grains", Grains};

}  // namespace
}  // namespace Bake::Sound
