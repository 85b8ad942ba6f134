#include "engine/audio/Voice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/Bank.h"
#include "engine/audio/Mixer.h"

using namespace Engine::Audio;

namespace {

/// Mono, `seconds` long, each block of it mixed by one voice at unit gain.
std::vector<float> Play(Voice& voice, float seconds) {
    std::vector<float> heard;
    while (heard.size() < size_t(seconds * SAMPLE_RATE)) {
        StereoBlock block;
        voice.MixInto(block, false);
        heard.insert(heard.end(), block.left.begin(), block.left.end());
    }
    return heard;
}

void Decoded(Clip& clip, std::vector<int16_t> samples) {
    clip.samples = std::move(samples);
    clip.decoded = true;
}

}  // namespace

TEST(VoiceTest, ALongLoopWandersWithoutEverJoiningItsEndToItsStart) {
    // Each sample tells where in the clip it lies: from the bottom at the start to the top at the end.
    constexpr int LENGTH = 10 * SAMPLE_RATE;
    Clip clip;
    std::vector<int16_t> ramp(LENGTH);
    for (int i = 0; i < LENGTH; ++i) ramp[i] = int16_t(-30000 + int64_t(60000) * i / LENGTH);
    Decoded(clip, ramp);

    Voice voice;
    voice.Start({.clip = &clip, .loop = true, .startFraction = 0.9f, .seed = 5}, {}, false);
    const std::vector<float> heard = Play(voice, 60);
    float step = 0;
    for (size_t i = 1; i < heard.size(); ++i) step = std::max(step, std::abs(heard[i] - heard[i - 1]));
    EXPECT_LT(step, 0.01f);  // Joining the top to the bottom would step by almost 2.

    // A loop that went round would be where it was one clip's length earlier; this one seldom is.
    int same = 0, places = 0;
    for (size_t i = 2 * SAMPLE_RATE; i + LENGTH < heard.size(); i += SAMPLE_RATE / 4, ++places)
        same += std::abs(heard[i] - heard[i + LENGTH]) < 0.05f;
    EXPECT_LT(same, places / 5);
    std::set<int> tenths;  // And it goes all over the clip.
    for (const float sample : heard) tenths.insert(int((sample + 1) * 5));
    EXPECT_GE(tenths.size(), 9u);
}

TEST(VoiceTest, ALoopOfTakesPlaysEachWholeOnceBeforeAnyAgainWithPausesBetween) {
    constexpr int TAKES = 4, LENGTH = SAMPLE_RATE / 5;
    std::array<Clip, TAKES> clips;
    std::vector<const Clip*> takes;
    for (int take = 0; take < TAKES; ++take) {
        Decoded(clips[take], std::vector<int16_t>(LENGTH, int16_t(4000 * (take + 1))));
        takes.push_back(&clips[take]);
    }
    Voice voice;
    voice.Start({.clip = takes[0], .loop = true, .startFraction = 0.5f, .takes = takes, .seed = 9}, {}, false);
    const std::vector<float> heard = Play(voice, 60);

    struct Run {
        int take;
        size_t length, pauseBefore;
    };
    std::vector<Run> runs;
    size_t quiet = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        if (heard[i] == 0) {
            ++quiet;
            continue;
        }
        const int take = int(std::lround(heard[i] * 32768 / 4000)) - 1;
        if (quiet > 0 || runs.empty()) runs.push_back({take, 0, quiet});
        runs.back().length += 1;
        EXPECT_EQ(runs.back().take, take);
        quiet = 0;
    }
    runs.pop_back();  // The recording may end in the middle of one.
    ASSERT_GT(runs.size(), 4u * TAKES);
    std::set<std::vector<int>> orders;
    for (size_t round = 0; round + TAKES <= runs.size(); round += TAKES) {
        std::vector<int> order;
        for (size_t i = round; i < round + TAKES; ++i) order.push_back(runs[i].take);
        orders.insert(order);
        std::ranges::sort(order);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3})) << "round " << round / TAKES;
    }
    EXPECT_GT(orders.size(), 3u);
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].length, size_t(LENGTH));
        EXPECT_GE(runs[i].pauseBefore, size_t(0.39f * SAMPLE_RATE));
        EXPECT_LE(runs[i].pauseBefore, size_t(1.51f * SAMPLE_RATE));
        EXPECT_NE(runs[i].take, runs[i - 1].take);
    }
}

TEST(VoiceTest, ManyFingersAreTurnedDownTogetherRatherThanHeldAtTheCeilingWhileOneIsLeftAlone) {
    std::mt19937 chance(3);
    std::normal_distribution<float> noise(0, 3000);  // About -21 dBFS.
    Clip clip;
    std::vector<int16_t> samples(SAMPLE_RATE);
    for (int16_t& sample : samples) sample = int16_t(std::clamp(noise(chance), -32000.0f, 32000.0f));
    Decoded(clip, samples);

    const auto mix = [&](int fingers) {
        Mixer mixer;
        for (int finger = 0; finger < fingers; ++finger) {
            mixer.FindIdleVoice()->Start({.clip = &clip, .loop = true, .startFraction = float(finger) / 21}, {}, false);
        }
        std::vector<int16_t> out(size_t(4 * SAMPLE_RATE) * 2);
        mixer.Render(out);
        return std::vector<int16_t>(out.begin() + SAMPLE_RATE * 2, out.end());  // After the fade in and the leveller's
                                                                                // first rise.
    };
    const auto rms = [](const std::vector<int16_t>& out) {
        double energy = 0;
        for (const int16_t sample : out) energy += double(sample) * sample;
        return std::sqrt(energy / double(out.size()));
    };
    EXPECT_NEAR(rms(mix(1)), 3000, 150);  // Left as it is.

    const std::vector<int16_t> crowd = mix(21);
    constexpr size_t FRAME = SAMPLE_RATE / 20 * 2;
    int pinned = 0, frames = 0;
    for (size_t start = 0; start + FRAME <= crowd.size(); start += FRAME, ++frames) {
        int16_t peak = 0;
        for (size_t i = start; i < start + FRAME; ++i) peak = std::max(peak, int16_t(std::abs(crowd[i])));
        pinned += peak > 0.89 * 0.89 * 32767;  // Within 1 dB of the limiter's ceiling.
    }
    EXPECT_LT(pinned, frames / 5);
    EXPECT_GT(rms(crowd), 3000);  // Still louder than one finger.
}

TEST(VoiceTest, ACrowdOfFingersRisesAndFallsAsOneDoesWhileOneOrTwoLoopsAreLeftAsTheyAre) {
    // A grainy texture: noise whose level jumps between -8 and 0 dB every 50 ms, as one finger's stroke does.
    constexpr int GRAIN = SAMPLE_RATE / 20;
    std::mt19937 chance(7);
    std::normal_distribution<float> noise(0, 2000);
    std::uniform_real_distribution<float> grain(-8, 0);
    const auto grainy = [&](size_t length) {
        std::vector<int16_t> samples(length);
        float gain = 1;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % GRAIN == 0) gain = std::pow(10.0f, grain(chance) / 20);
            samples[i] = int16_t(std::clamp(noise(chance) * gain, -32000.0f, 32000.0f));
        }
        return samples;
    };
    Clip clip;
    Decoded(clip, grainy(size_t(6 * SAMPLE_RATE)));
    // And phrases, which a loop of takes says in turn with pauses between: words of that noise, with gaps.
    std::uniform_int_distribution<int> words(3, 6), word(SAMPLE_RATE / 5, SAMPLE_RATE / 2), gap(GRAIN, 3 * GRAIN);
    std::array<Clip, 5> phrases;
    std::array<const Clip*, 5> takes{};
    for (size_t phrase = 0; phrase < phrases.size(); ++phrase) {
        std::vector<int16_t> said;
        for (int left = words(chance); left > 0; --left) {
            const std::vector<int16_t> sound = grainy(size_t(word(chance)));
            said.insert(said.end(), sound.begin(), sound.end());
            said.resize(said.size() + size_t(gap(chance)));
        }
        Decoded(phrases[phrase], said);
        takes[phrase] = &phrases[phrase];
    }
    // The 10th to 90th percentile of the levels of 50 ms frames, once every finger's first take has begun.
    const auto moves = [](const std::vector<float>& mono) {
        std::vector<double> levels;
        for (size_t start = 2 * SAMPLE_RATE; start + GRAIN <= mono.size(); start += GRAIN) {
            double energy = 0;
            for (size_t i = start; i < start + GRAIN; ++i) energy += double(mono[i]) * mono[i];
            levels.push_back(10 * std::log10(energy / GRAIN + 1e-12));
        }
        std::ranges::sort(levels);
        return levels[levels.size() * 9 / 10] - levels[levels.size() / 10];
    };

    // 21 textures sum to a steady hiss, which the spreader must bring back to about one finger's rise and fall. 21
    // phrases keep more of theirs; the spreader must still deepen it. Summed plainly, these read 1.6 and 3.3 dB.
    const struct {
        const char* kind;
        std::span<const Clip* const> takes;
        double crowdMost, spreadLeast, deeperBy;
    } cases[] = {{"textures", {}, 3, 3.5, 2}, {"takes", takes, 3.5, 3.5, 0.3}};
    for (const auto& [kind, takes, crowdMost, spreadLeast, deeperBy] : cases) {
        const auto source = [&](int finger) {
            return Voice::Source{.clip = takes.empty() ? &clip : takes.front(),
                                 .loop = true,
                                 .startFraction = float(finger) / 21,
                                 .takes = takes,
                                 .seed = uint32_t(finger + 1)};
        };
        const auto plain = [&](int fingers) {  // Summed with nothing between.
            std::array<Voice, 21> voices;
            for (int finger = 0; finger < fingers; ++finger) voices[size_t(finger)].Start(source(finger), {}, false);
            std::vector<float> heard;
            while (heard.size() < size_t(8 * SAMPLE_RATE)) {
                StereoBlock block;
                for (Voice& voice : voices) voice.MixInto(block, false);
                heard.insert(heard.end(), block.left.begin(), block.left.end());
            }
            return heard;
        };
        const auto mixed = [&](int fingers) {
            Mixer mixer;
            for (int finger = 0; finger < fingers; ++finger) mixer.FindIdleVoice()->Start(source(finger), {}, false);
            std::vector<int16_t> out(size_t(8 * SAMPLE_RATE + BLOCK_FRAMES) * 2);
            mixer.Render(out);
            std::vector<float> left;
            for (size_t i = 2 * BLOCK_FRAMES; i < out.size(); i += 2) left.push_back(float(out[i]) / 32767);  // The
            return left;  // limiter's look-ahead delays the mix by a block.
        };

        for (const int fingers : {1, 2}) {
            const std::vector<float> alone = plain(fingers), heard = mixed(fingers);
            float most = 0;
            for (size_t i = 0; i < alone.size(); ++i) most = std::max(most, std::abs(alone[i] - heard[i]));
            EXPECT_LT(most, 2.0f / 32767) << kind << ", " << fingers << " fingers";
        }
        const double crowd = moves(plain(21)), spread = moves(mixed(21));
        EXPECT_LT(crowd, crowdMost) << kind;
        EXPECT_GT(spread, spreadLeast) << kind;
        EXPECT_GT(spread, crowd + deeperBy) << kind;
        if (takes.empty()) {
            const double one = moves(plain(1));
            EXPECT_GT(one, 4);
            EXPECT_LT(spread, one + 3);
        }
    }
}
