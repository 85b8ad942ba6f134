/*
 * Seeds the dice and does the filtering, ringing and measuring that voices are built from. Within
 * and Loudness pass Through lambdas that hold their filters by reference, so that a loop's second
 * pass goes on from the state the first one left. Low, Band and High each advance a filter by one
 * sample, so only one of them may be called for each input.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <numeric>

namespace Bake::Sound {
namespace {

constexpr float GENTLE = std::numbers::sqrt2_v<float> / 2;
// Kept below RATE / 2, where the tangent in Tune runs off to infinity.
constexpr float HIGHEST_HERTZ = 18000;

}  // namespace

Dice::Dice(const std::string& seed)
    : Chance(std::accumulate(seed.begin(), seed.end(), 0u,
                             [](uint32_t sum, char letter) { return sum * 131 + letter; })) {}

// Leaves the filter's state alone, so it can be retuned between samples. `sharpness` must be above
// zero.
void Filter::Tune(float hertz, float sharpness) {
    slope = std::tan(TAU / 2 * std::min(hertz, HIGHEST_HERTZ) / RATE);
    damping = 1 / sharpness;
    scale = 1 / (1 + slope * (slope + damping));
}

void Filter::Step(float input) {
    constexpr float HISS = 1e-18f;  // Keeps a dying tail out of the slow, denormal numbers.
    band = scale * (first + slope * (input + HISS - second));
    low = second + slope * band;
    first = 2 * band - first;
    second = 2 * low - second;
}

float Filter::Low(float input) {
    Step(input);
    return low;
}

// The raw band peaks at `sharpness`, so multiplying by its inverse brings the peak to 1.
float Filter::Band(float input) {
    Step(input);
    return band * damping;
}

float Filter::High(float input) {
    Step(input);
    return input - band * damping - low;
}

void Signal::Mix(const Signal& other, float gain) {
    for (int i = 0; i < Length(); ++i) samples[i] += other.samples[i] * gain;
}

void Signal::Scale(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Signal::Ring(int at, float hertz, float decay, float amplitude, float rise, float attack) {
    constexpr float DECAYS_TO_SILENCE = 7;
    const float fall = std::exp(-1 / (decay * RATE));
    const float growth = hertz * rise / (decay * RATE);
    const int swell = std::max(Samples(attack), 1);
    float phase = 0;
    // Seven decays take the amplitude to e^-7, about -61 dB. The pitch is tested at each sample,
    // so a rising ring stops at the limit and one that starts there adds nothing.
    for (int i = 0; i < swell + Samples(decay * DECAYS_TO_SILENCE) && hertz < HIGHEST_HERTZ; ++i) {
        const bool swelling = i < swell;
        const float onset = swelling ? 0.5f - 0.5f * std::cos(TAU / 2 * float(i) / float(swell)) : 1;
        Add(at + i, onset * amplitude * std::sin(phase));
        phase += TAU * hertz / RATE;
        if (phase > TAU) phase -= TAU;
        if (swelling) continue;
        hertz += growth;
        amplitude *= fall;
    }
}

Signal Signal::WhiteNoise(Dice& dice) const {
    Signal noise = Blank();
    for (float& sample : noise.samples) sample = dice.Noise();
    return noise;
}

Signal Signal::Within(glm::vec2 hertz) const {
    Filter below(hertz.x, GENTLE);
    Filter above(hertz.y, GENTLE);
    return Through([&](float sample, int) { return above.Low(below.High(sample)); });
}

float Signal::Loudness() const {
    constexpr float PRESENCE = 0.6f;  // The ear gains about 4 dB above 1.5 kHz, and loses the lowest notes.
    Filter rumble(90, 0.5f);
    Filter presence(1500, GENTLE);
    const Signal heard = Through([&](float sample, int) {
        const float body = rumble.High(sample);
        return body + PRESENCE * (body - presence.Low(body));
    });

    // A fifth of a second is 9600 samples. A shorter one-shot is measured whole, and silence after
    // the loudest stretch does not lower the result.
    const int window = loops ? Length() : std::min(Samples(0.2f), Length());
    double energy = 0;
    double most = 0;
    for (int i = 0; i < Length(); ++i) {
        energy += heard.samples[i] * heard.samples[i];
        if (i >= window) energy -= heard.samples[i - window] * heard.samples[i - window];
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / window));
}

}  // namespace Bake::Sound
