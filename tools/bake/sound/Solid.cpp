#include <cmath>

#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

/// A solid's damped modes, lowest first. The lowest rings for `ring` seconds and the higher ones for less.
struct Modes {
    std::vector<float> pitches;
    float ring;

    explicit Modes(const Recipe& recipe) : ring(recipe["ring"].Number({0.0005f, 1})) {
        for (const Recipe& pitch : recipe["modes"].SomeItems()) pitches.push_back(pitch.Number(HERTZ));
    }

    float RingOf(float pitch) const { return ring * std::pow(pitches.front() / pitch, 0.6f); }
};

/// A strike at each impact, in a new place each time. A soft fingertip leaves the modes above `hardness` hertz quiet.
/// Only what snaps, such as a popping bubble or a plastic key, starts quicker than a millisecond.
Signal Strike(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const Modes modes(recipe);
    const float hardness = recipe["hardness"].Number(HERTZ, 1500);
    const float spread = recipe["spread"].Number({0, 0.5f}, 0.02f);
    const float click = recipe["click"].Number({0, 10}, 0.3f);
    const float attack = recipe["attack"].Number({0.00002f, 0.01f}, Signal::ATTACK);

    Signal sound = gesture.Blank();
    for (const auto& [at, strength] : gesture.impacts) {
        const float size = 1 + spread * dice.Noise();
        for (const float pitch : modes.pitches) {
            const float reach = 1 / (1 + std::pow(pitch / hardness, 2.0f));
            sound.Ring(at, pitch * size, modes.RingOf(pitch), strength * reach * dice.Between(0.35f, 1), 0, attack);
        }
        Filter contact(hardness * 2, 0.7f);
        const float swell = std::max(attack * RATE, 1.0f);
        for (int i = 0; i < Samples(0.006f + attack); ++i) {
            const float onset = std::min(float(i) / swell, 1.0f);
            const float burst = onset * std::exp(-std::max(float(i) - swell, 0.0f) / Samples(0.0008f));
            sound.Add(at + i, click * strength * contact.Low(dice.Noise() * burst));
        }
    }
    return sound;
}

/// Skin that sticks and slips, through the modes. The finger holds for a moment and then lets go in a short burst of
/// slips, again and again and never quite alike, so that the modes sound in scattered pulses and no tone holds through
/// a stroke. Steady slips squeak, and rough ones rub or creak; a quicker finger holds for less and slips more often.
Signal Rub(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const Modes modes(recipe);
    const glm::vec2 slips = recipe["slips"].Pair({5, 5000});
    const float roughness = recipe["roughness"].Number({0, 1}, 0.5f);
    const float grip = recipe["grip"].Number({0, 1}, 0);  // The effort below which the finger glides in silence.
    const glm::vec2 holds = recipe["holds"].Pair({0.001f, 0.5f}, glm::vec2(0.012f, 0.06f));
    const glm::vec2 bursts = recipe["bursts"].Pair({0.001f, 0.5f}, glm::vec2(0.008f, 0.035f));
    const float spread = recipe["spread"].Number({0, 0.5f}, 0.06f);  // Each burst slips at another spot.

    Signal pulses = gesture.Blank();
    std::vector<std::pair<int, float>> spots;  // Where each burst begins, and how it detunes the modes.
    float drift = 0;
    float burstEnds = 0;
    float burstStrength = 1;
    for (float at = 0; at < float(pulses.Length());) {
        const int i = int(at);
        const float speed = gesture.speed.samples[i];
        if (at >= burstEnds) {
            at += float(Samples(dice.Octaves(holds) * (1.3f - 0.8f * speed)));
            burstEnds = at + float(Samples(dice.Octaves(bursts) * (0.6f + 0.8f * speed)));
            burstStrength = 0.35f + dice.Loudness(1.5f);
            spots.emplace_back(i, 1 + spread * dice.Noise());
            continue;
        }
        const float push =
            burstStrength * std::max(gesture.effort.samples[i] - grip, 0.0f) * (1 + roughness * dice.Noise());
        pulses.Add(i, push * (1 - (at - float(i))));
        pulses.Add(i + 1, push * (at - float(i)));
        drift = 0.98f * drift + 0.012f * dice.Noise();
        const float rate = slips.x * std::pow(slips.y / slips.x, speed + drift);
        at += RATE / rate * (1 + 0.9f * roughness * dice.Noise());
    }

    std::vector<float> tuning(pulses.Length(), spots.empty() ? 1 : spots.back().second);
    for (size_t k = 0; k < spots.size(); ++k) {
        const int end = k + 1 < spots.size() ? spots[k + 1].first : pulses.Length();
        std::fill(tuning.begin() + spots[k].first, tuning.begin() + std::max(end, spots[k].first), spots[k].second);
    }

    Signal sound = gesture.Blank();
    for (const float pitch : modes.pitches) {
        const float sharpness = std::max(TAU / 2 * pitch * modes.RingOf(pitch), 1.0f);
        Filter mode(pitch, sharpness);
        float size = tuning.front();
        sound.Mix(pulses.Through([&](float pulse, int i) {
            size += (tuning[i] - size) * 0.002f;  // Glides over a few milliseconds, in the hold between bursts.
            mode.Tune(pitch * size, sharpness);
            return mode.Band(pulse);
        }),
                  std::sqrt(modes.pitches.front() / pitch));
    }
    return sound.Within({modes.pitches.front() / 2, modes.pitches.back() * 1.5f});
}

/// Small struck bars, tuned to a five-note scale so that any of them sound well together.
Signal Chimes(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    static constexpr int SEMITONES[] = {0, 2, 4, 7, 9};
    constexpr float OVERTONE = 2.756f;
    const float lowest = recipe["lowest"].Number(HERTZ);
    const int notes = recipe["notes"].Integer({1, 20}, 8);
    const float ring = recipe["ring"].Number({0.005f, 1});

    Signal sound = gesture.Blank();
    for (const int at : gesture.Scatter(recipe["rate"].Number(PER_SECOND), dice)) {
        const int note = int(float(notes) * std::min(0.5f * (dice.Unit() + gesture.speed.samples[at]), 0.999f));
        const float hertz = lowest * std::exp2(float(note / 5) + float(SEMITONES[note % 5]) / 12);
        const float amplitude = 0.25f + dice.Loudness(2);
        sound.Ring(at, hertz, ring, amplitude);
        sound.Ring(at, hertz * OVERTONE, ring / 4, amplitude / 6);
    }
    return sound;
}

const Voice STRIKE{"strike", Strike};
const Voice RUB{"rub", Rub};
const Voice CHIMES{"chimes", Chimes};

}  // namespace
}  // namespace Bake::Sound
