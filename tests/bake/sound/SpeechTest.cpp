#include "bake/sound/Speech.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "bake/sound/Signal.h"

using namespace Bake::Sound;

namespace {

constexpr int SPOKEN_RATE = 22050;
constexpr float VOICE_HERTZ = 120;
constexpr float FORMANT_HERTZ = 1000;

/// A second of one vowel: a voice's pulses through a single resonance of the mouth.
Speech Vowel() {
    Speech speech{.rate = SPOKEN_RATE};
    const double radius = std::exp(-std::numbers::pi * 120 / SPOKEN_RATE);
    const double angle = 2 * std::numbers::pi * FORMANT_HERTZ / SPOKEN_RATE;
    double before = 0, beforeThat = 0;
    for (int i = 0; i < SPOKEN_RATE; ++i) {
        const double pulse = std::fmod(i, SPOKEN_RATE / VOICE_HERTZ) < 1 ? 0.05 : 0;
        const double out = pulse + 2 * radius * std::cos(angle) * before - radius * radius * beforeThat;
        beforeThat = before;
        before = out;
        speech.samples.push_back(float(out));
    }
    return speech;
}

/// The strength of one frequency over the middle half of `samples`.
double Strength(const std::vector<float>& samples, int rate, double hertz) {
    std::complex<double> sum;
    for (size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i)
        sum += double(samples[i]) * std::polar(1.0, -2 * std::numbers::pi * hertz * double(i) / rate);
    return std::abs(sum);
}

double StrongestHertz(const std::vector<float>& samples, int rate) {
    double best = 0, strongest = 0;
    for (double hertz = 400; hertz < 2500; hertz += 20) {
        // Averaged over a band, as the strength of noise at any one frequency is itself a matter of chance.
        double strength = 0;
        for (double offset = -40; offset <= 40; offset += 20) strength += Strength(samples, rate, hertz + offset);
        if (strength > strongest) std::tie(best, strongest) = std::pair(hertz, strength);
    }
    return best;
}

/// How like itself the sound is one period of the voice later, from -1 to 1.
double Likeness(const std::vector<float>& samples, double lag) {
    const auto shift = size_t(std::lround(lag));
    double together = 0, alone = 0;
    for (size_t i = samples.size() / 4; i + shift < samples.size() * 3 / 4; ++i) {
        together += double(samples[i]) * samples[i + shift];
        alone += double(samples[i]) * samples[i];
    }
    return together / alone;
}

TEST(SpeechTest, AWhisperKeepsTheMouthsResonanceWhereTheTractPutsItAndLosesTheVoice) {
    const Speech vowel = Vowel();
    ASSERT_GT(Likeness(vowel.samples, SPOKEN_RATE / VOICE_HERTZ), 0.5);
    for (const float tract : {1.0f, 0.8f, 1.25f}) {
        Dice dice("vowel");
        const std::vector<float> whisper = Whispered(vowel, tract, dice);
        EXPECT_NEAR(double(whisper.size()), RATE, RATE / 100.0) << tract;
        EXPECT_NEAR(StrongestHertz(whisper, RATE), FORMANT_HERTZ / tract, 60) << tract;
        EXPECT_LT(std::abs(Likeness(whisper, RATE / VOICE_HERTZ)), 0.2) << tract;
    }
}

}  // namespace
