/*
 * Checks the sound measures against signals whose right answer is known beforehand. Tone() and
 * Bursts() make sines and noise at 48 kHz, the tests cut, join, scale or mix them to plant one
 * flaw, and the measure has to report that flaw while staying low on a sound without it. The
 * random generators have fixed seeds, so each run hears the same noise, and the order in which a
 * test draws from them is part of its input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "listen/Measures.h"

using namespace Listen;

namespace {

constexpr int RATE = 48000;

/// A sine of `hertz` at `amplitude`, after `silence` seconds of nothing, swelling in over `attack` seconds.
std::vector<float> Tone(float hertz, float amplitude, float seconds, float silence = 0, float attack = 0) {
    std::vector<float> samples(size_t((silence + seconds) * RATE));
    for (size_t i = size_t(silence * RATE); i < samples.size(); ++i) {
        const float t = float(i) / RATE - silence;
        // Half a cosine that rises from 0 through 0.5 at half the attack to 1 at its end, so the
        // swell has no corner of its own that could be heard as an onset.
        const float swell =
            attack > 0 && t < attack ? 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack) : 1;
        samples[i] = swell * amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * t);
    }
    return samples;
}

Stereo Both(const std::vector<float>& mono) {
    return {mono, mono};
}

}  // namespace

TEST(MeasuresTest, LoudnessPeakAndCentroidReadAsTheyShould) {
    // Both channels of a full-scale 1 kHz sine make 0 LUFS; the K-weighting barely touches 1 kHz.
    const Stereo tone = Both(Tone(1000, std::pow(10.0f, -18 / 20.0f), 3));
    EXPECT_NEAR(Loudness(tone), -18, 0.3);
    EXPECT_NEAR(Peak(tone), -18, 0.05);
    EXPECT_NEAR(Centroid(tone.left), 1000, 50);  // The window spreads a tone a little.
    // The gate leaves out silence, so a pause does not make a sound quieter.
    Stereo paused = Both(Tone(1000, std::pow(10.0f, -18 / 20.0f), 3, 3));
    EXPECT_NEAR(Loudness(paused), -18, 0.3);
    EXPECT_EQ(Loudness(Both(std::vector<float>(RATE))), -INFINITY);
}

TEST(MeasuresTest, AnOnsetIsSteepWithoutASwellAndGentleWithOne) {
    struct Case {
        float hertz, attack;
        bool steep;
    };
    // At 48 kHz a swell of 0.001 s lasts 48 samples and counts as gentle at both pitches, while
    // one of 0.0001 s is over in fewer than five and still counts as steep.
    for (const auto& [hertz, attack, steep] :
         {Case{300, 0, true}, {3000, 0, true}, {300, 0.001f, false}, {3000, 0.001f, false}, {3000, 0.0001f, true}}) {
        const Onset onset = SteepestOnset(Tone(hertz, 0.3f, 0.5f, 0.2f, attack));
        EXPECT_EQ(onset.steepness > 30, steep) << hertz << " Hz over " << attack << " s: " << onset.steepness;
        EXPECT_NEAR(onset.seconds, 0.2, 0.002);
    }
}

TEST(MeasuresTest, ALoopCutMidCycleHasASeam) {
    const std::vector<float> whole = Tone(100, 0.5f, 1);  // A hundred whole cycles.
    // The last sample lies one step before the start of a new cycle, so going back to the first
    // sample carries on the wave.
    EXPECT_LT(SeamJump(whole), 1.5);
    // These are 120 of a cycle's 480 samples, so the loop ends near the peak of 0.5 and falls to 0
    // at once.
    const std::vector<float> cut(whole.begin(), whole.begin() + RATE / 400);  // A quarter of a cycle.
    EXPECT_GT(SeamJump(cut), 10);
}

/// Noise in quarter-second bursts at random moments of `span` seconds, again and again.
std::vector<float> Bursts(float span, std::mt19937& chance) {
    std::uniform_real_distribution<float> noise(-1, 1);
    std::vector<float> levels(size_t(span * RATE), 0.05f);
    for (int burst = 0; burst < int(span * 1.3f); ++burst) {
        // Maps a draw from -1..1 to 0..1, and keeps a quarter of a second free at the end so that
        // fill_n stays inside the levels.
        const auto at = size_t((noise(chance) * 0.5f + 0.5f) * float(levels.size() - RATE / 4));
        std::fill_n(levels.begin() + ptrdiff_t(at), RATE / 4, 1.0f);
    }
    // The sound is 31 seconds long whatever the span. A span of 9 therefore repeats its contour
    // more than three times, and one of 31 or more never does. Only the levels repeat, as the
    // noise under them is drawn afresh for each sample.
    std::vector<float> sound(size_t(31 * RATE));
    for (size_t i = 0; i < sound.size(); ++i) sound[i] = noise(chance) * levels[i % levels.size()];
    return sound;
}

TEST(MeasuresTest, ARepeatingContourIsFoundAndAWanderingOneIsNot) {
    std::mt19937 chance(7);
    const Repeat repeat = SelfSimilarity(Bursts(9, chance));
    EXPECT_GT(repeat.likeness, 0.9);
    // The remainder accepts any multiple of the span, as a contour that repeats after 9 seconds
    // does so after 18 as well.
    EXPECT_NEAR(std::remainder(repeat.seconds, 9), 0, 0.1) << repeat.seconds;
    EXPECT_LT(SelfSimilarity(Bursts(31, chance)).likeness, 0.5);
}

TEST(MeasuresTest, AStretchThatComesBackMuchLaterIsFoundAndFreshPlayIsNot) {
    std::mt19937 chance(11);
    const std::vector<float> looped = Bursts(32, chance);  // 31 s of a 32 s pattern, and again.
    std::vector<float> twice(looped);
    std::vector<float> again = Bursts(32, chance);
    // A second generator with the first one's seed draws the same numbers, so `repeat` equals
    // `looped` sample for sample, whatever `chance` has drawn since.
    std::mt19937 same(11);
    const std::vector<float> repeat = Bursts(32, same);
    // After the 31 seconds of `looped` come 20 fresh ones, so the repeat starts at 51.
    twice.insert(twice.end(), again.begin(), again.begin() + 20 * RATE);
    twice.insert(twice.end(), repeat.begin(), repeat.begin() + 20 * RATE);  // What came 51 s earlier.
    const Match match = StrongestMatch(twice, 10, {10, 120});
    EXPECT_GT(match.likeness, 0.9);
    EXPECT_NEAR(match.seconds, 51, 0.1);
    std::vector<float> fresh;
    for (int piece = 0; piece < 4; ++piece) {
        const std::vector<float> more = Bursts(31, chance);
        fresh.insert(fresh.end(), more.begin(), more.end());
    }
    // Fresh play matches no better than chance does, and the repeat far better.
    EXPECT_NEAR(StrongestMatch(fresh, 10, {10, 120}).likeness, StrongestMatch(fresh, 10, {10, 120}, true).likeness,
                0.1);
    EXPECT_GT(match.likeness, StrongestMatch(twice, 10, {10, 120}, true).likeness + 0.2);
}

TEST(MeasuresTest, PinkNoiseHasAnEighthOfItsPowerWhereTheEarIsKeenestAndATonePokesOutAsALine) {
    std::mt19937 chance(5);
    std::normal_distribution<float> white(0, 0.02f);
    std::vector<float> pink(size_t(8 * RATE));
    float b0 = 0, b1 = 0, b2 = 0;  // Three poles, within half a decibel of -3 dB an octave.
    for (float& sample : pink) {
        const float input = white(chance);
        b0 = 0.99765f * b0 + input * 0.0990460f;
        b1 = 0.96300f * b1 + input * 0.2965164f;
        b2 = 0.57000f * b2 + input * 1.0526913f;
        sample = b0 + b1 + b2 + input * 0.1848f;
    }
    // Pink noise has equal power in each octave. From 2 to 5 kHz is log2(2.5), or 1.3 octaves,
    // which is 0.13 of about ten audible ones.
    EXPECT_NEAR(BandShare(pink, {2000, 5000}), 0.13, 0.03);
    EXPECT_LT(SteadiestLine(pink).share, 0.1);

    std::vector<float> humming = pink;
    const std::vector<float> hum = Tone(691, 0.02f, 8);
    for (size_t i = 0; i < humming.size(); ++i) humming[i] += hum[i];
    const Line line = SteadiestLine(humming);
    EXPECT_GT(line.share, 0.9);
    EXPECT_NEAR(line.hertz, 691, 12);
}

TEST(MeasuresTest, AWrapThatStepsBurstsAboveTwelveKilohertzAndAWholeCycleDoesNot) {
    const std::vector<float> whole = Tone(100, 0.5f, 1);
    EXPECT_LT(WrapOf(whole).burst, 3);
    EXPECT_NEAR(WrapOf(whole).step, 0, 0.1);
    // This is 24120 samples, or 50 and a quarter cycles, so the wrap falls from a peak to zero.
    std::vector<float> stepped(whole.begin(), whole.begin() + RATE / 2 + RATE / 400);
    // A quarter of the amplitude is 20 * log10(0.25), or -12 dB, which is the step from the loud
    // end back to the quiet start.
    for (size_t i = 0; i < stepped.size() / 2; ++i) stepped[i] *= 0.25f;
    const Wrap wrap = WrapOf(stepped);
    EXPECT_GT(wrap.burst, 30);
    EXPECT_NEAR(wrap.step, -12, 1.5);
}

TEST(MeasuresTest, ACrowdHeldAtItsCeilingIsPinnedAndOneThatBreathesMoves) {
    std::mt19937 chance(2);
    std::uniform_real_distribution<float> noise(-1, 1);
    std::vector<float> held(size_t(3 * RATE)), breathing(held.size());
    float swell = 0;
    for (size_t i = 0; i < held.size(); ++i) {
        // Doubled noise passes 0.89 wherever the draw is beyond 0.445, so more than half of the
        // samples sit at the ceiling.
        held[i] = std::clamp(noise(chance) * 2, -0.89f, 0.89f);
        // Draws a new level between 0.2 and 0.7 every fifth of a second, the first at sample 0, so
        // the initial zero is never heard.
        if (i % (RATE / 5) == 0) swell = 0.2f + 0.5f * std::abs(noise(chance));
        breathing[i] = noise(chance) * swell;
    }
    EXPECT_GT(CrowdOf(held).pinned, 0.95);
    EXPECT_LT(CrowdOf(held).moves, 0.5);
    EXPECT_LT(CrowdOf(breathing).pinned, 0.2);
    EXPECT_GT(CrowdOf(breathing).moves, 3);
}
