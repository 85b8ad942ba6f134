#include <cmath>

#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

/// A cloud of air bubbles. Each rings at about 3 m/s over its radius, and rises in pitch as it nears the surface.
Signal Bubbles(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    constexpr float HERTZ_MILLIMETRES = 3000;
    const glm::vec2 radii = recipe["radius"].Pair({0.2f, 30});
    const float smallness = recipe["smallness"].Number({0.2f, 6}, 1.6f);
    const float viscosity = recipe["viscosity"].Number({0.3f, 20}, 3);
    const float rise = recipe["rise"].Number({0, 1}, 0.12f);

    Signal sound = gesture.Blank();
    for (const int at : gesture.Scatter(recipe["rate"].Number(PER_SECOND), dice)) {
        const float radius = radii.x * std::pow(radii.y / radii.x, dice.Loudness(smallness));
        const float hertz = HERTZ_MILLIMETRES / radius;
        const float damping = viscosity * (0.043f * hertz + 0.0014f * std::pow(hertz, 1.5f));
        const float amplitude = std::sqrt(radius) * (0.1f + dice.Loudness(2)) * std::sqrt(gesture.effort.samples[at]);
        sound.Ring(at, hertz, 1 / damping, amplitude, rise * dice.Between(0.3f, 1.5f));
    }
    return sound;
}

/// Air forced through a sticky gap: a flutter of tiny releases, sung by a cavity that shrinks as the finger speeds up.
Signal Squelch(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const glm::vec2 cavity = recipe["cavity"].Pair(HERTZ);
    const float sharpness = recipe["sharpness"].Number({1, 30}, 6);

    Signal flutter = gesture.Blank();
    for (const int at : gesture.Scatter(recipe["rate"].Number(PER_SECOND, 500), dice)) {
        flutter.Add(at, dice.Noise() * dice.Loudness(1.5f) * gesture.effort.samples[at]);
    }
    Signal wander = gesture.Blank().WhiteNoise(dice).Within({3, 14});
    wander.Scale(14);

    Filter throat(cavity.x, sharpness);
    Filter mouth(cavity.x, sharpness);
    return flutter
        .Through([&](float sample, int i) {
            const float hertz = cavity.x * std::pow(cavity.y / cavity.x, gesture.speed.samples[i] + wander.samples[i]);
            throat.Tune(hertz, sharpness);
            mouth.Tune(hertz * 2.4f, sharpness);
            return throat.Band(sample) + 0.35f * mouth.Band(sample);
        })
        .Within({cavity.x / 2, cavity.y * 2.5f});
}

/// The mass itself: a soft thud that drops in pitch at each impact, and a murmur while it is pushed about.
Signal Body(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const float pitch = recipe["pitch"].Number(HERTZ);
    const float decay = recipe["decay"].Number({0.002f, 0.2f}, 0.03f);
    const float murmur = recipe["murmur"].Number({0, 10}, 2);

    Signal sound = gesture.Blank().WhiteNoise(dice).Within({pitch * 0.7f, pitch * 2}).Within({pitch / 2, pitch * 4});
    for (int i = 0; i < sound.Length(); ++i) sound.samples[i] *= gesture.effort.samples[i] * murmur;
    for (const auto& [at, strength] : gesture.impacts) {
        sound.Ring(at, pitch * dice.Between(1.2f, 1.5f), decay, strength, -0.1f);
    }
    return sound;
}

const Voice BUBBLES{"bubbles", Bubbles};
const Voice SQUELCH{"squelch", Squelch};
const Voice BODY{"body", Body};

}  // namespace
}  // namespace Bake::Sound
