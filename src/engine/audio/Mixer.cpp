#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace Engine::Audio {
namespace {

constexpr float CEILING = 0.89f;  // -1 dBFS.
constexpr float LIMITER_RELEASE_SECONDS = 0.3f;
/// Many fingers add up to a wall of sound that the limiter would hold flat at its ceiling. When a peak rises above
/// this, which only a crowd of fingers or the firmest touch does, the leveller turns the whole mix down at once and
/// lets it back up slowly, so that the mix keeps its own rise and fall below the limiter's ceiling.
constexpr float LEVELLER_PEAK = 0.7f;  // -3.1 dBFS.
constexpr float LEVELLER_RELEASE_SECONDS = 0.5f;
constexpr float BLOCKS_A_SECOND = float(SAMPLE_RATE) / BLOCK_FRAMES;
/// Loops that sound together average out one another's rise and fall: 21 fingers on one slime are a steady hiss, where
/// one finger's level moves by 4 to 6 dB from one 50 ms to the next, and 21 on a whispering face a steady murmur. A
/// spreader for each kind of loop deepens the dips of their sum below its recent high, by a power of how many of them
/// sound alike loud, so that a crowd moves about as much as one finger does. It never lifts them, leaves one finger's
/// loops exactly as they are, and passes one-shots by.
constexpr float TEXTURE_SPREAD_POWER = 0.7f;
/// Phrases come and go with their words and pauses, so that a murmur of them needs a gentler push: with the textures'
/// power, 21 fingers dipped 12 dB and more, and the crowd read 3 to 5 dB quieter than without it.
constexpr float TAKES_SPREAD_POWER = 0.35f;
constexpr float SPREAD_FLOOR = 0.35f;                // -9 dB, the deepest dip it makes.
constexpr float SPREAD_LEVEL_SECONDS = 0.015f;       // How fast the loops' level is followed.
constexpr float SPREAD_HIGH_RELEASE_SECONDS = 0.5f;  // How slowly its recent high falls away.

float Peak(const StereoBlock& block) {
    float peak = 0;
    for (int i = 0; i < BLOCK_FRAMES; ++i) peak = std::max({peak, std::abs(block.left[i]), std::abs(block.right[i])});
    return peak;
}

float MeanSquare(const StereoBlock& block) {
    float sum = 0;
    for (int i = 0; i < BLOCK_FRAMES; ++i) sum += block.left[i] * block.left[i] + block.right[i] * block.right[i];
    return sum / (2 * BLOCK_FRAMES);
}

void Scale(StereoBlock& block, float from, float to) {
    for (int i = 0; i < BLOCK_FRAMES; ++i) {
        const float gain = from + (to - from) * float(i + 1) / BLOCK_FRAMES;
        block.left[i] *= gain;
        block.right[i] *= gain;
    }
}

}  // namespace

Voice* Mixer::FindIdleVoice() {
    const auto voice = std::ranges::find_if(voices, &Voice::IsIdle);
    return voice == voices.end() ? nullptr : &*voice;
}

int Mixer::VoiceCount() const {
    return int(voices.size() - std::ranges::count_if(voices, &Voice::IsIdle));
}

void Mixer::Render(std::span<int16_t> output) {
    for (int16_t& sample : output) {
        if (consumed == ready.size()) MixNextBlock();
        sample = ready[consumed++];
    }
}

void Mixer::Spreader::Add(const Voice& voice) {
    const float gain = voice.LoopGain();
    squares += gain * gain;
    fourths += gain * gain * gain * gain;
}

void Mixer::Spreader::SpreadInto(StereoBlock& mix, float power) {
    // As many loops as would sound as loud as these if each were as loud as the loudest: 1 for one, 21 for 21 alike.
    // One finger sounds two as its stroke and its scratch cross-fade, and is left alone.
    const float alike = fourths > 0 ? squares * squares / fourths : 1;
    const float depth = std::pow(std::max(alike / 2, 1.0f), power) - 1;
    const float follow = 1 - std::exp(-1 / (SPREAD_LEVEL_SECONDS * BLOCKS_A_SECOND));
    level += (std::max(MeanSquare(sum), 1e-12f) - level) * follow;
    high = std::max(level, high * std::exp(-1 / (SPREAD_HIGH_RELEASE_SECONDS * BLOCKS_A_SECOND)));
    const float spread = depth > 0 ? std::max(std::pow(level / high, depth / 2), SPREAD_FLOOR) : 1;
    const float spreadFrom = std::exchange(gain, spread);
    for (int i = 0; i < BLOCK_FRAMES; ++i) {
        const float ramp = spreadFrom + (spread - spreadFrom) * float(i + 1) / BLOCK_FRAMES;
        mix.left[i] += sum.left[i] * ramp;
        mix.right[i] += sum.right[i] * ramp;
    }
    sum = {};
    squares = fourths = 0;
}

void Mixer::MixNextBlock() {
    StereoBlock next;
    for (Voice& voice : voices) {
        Spreader* spreader = !voice.IsLoop() ? nullptr : voice.IsTexture() ? &textures : &takes;
        voice.MixInto(spreader ? spreader->sum : next, suspended);
        if (spreader) spreader->Add(voice);
    }
    textures.SpreadInto(next, TEXTURE_SPREAD_POWER);
    takes.SpreadInto(next, TAKES_SPREAD_POWER);

    const float fall = std::exp(-1 / (LEVELLER_RELEASE_SECONDS * BLOCKS_A_SECOND));
    recentPeak = std::max(Peak(next), recentPeak * fall);
    const float levelled = std::min(1.0f, LEVELLER_PEAK / std::max(recentPeak, 1e-9f));
    Scale(next, std::exchange(levellerGain, levelled), levelled);
    const float nextPeak = Peak(next);

    // The gain is low enough for a block at both of its ends, and so all along the ramp between them.
    const float released = limiterGain + (1 - limiterGain) * BLOCK_FRAMES / (SAMPLE_RATE * LIMITER_RELEASE_SECONDS);
    const float endGain = std::min(released, CEILING / std::max({aheadPeak, nextPeak, CEILING}));
    for (int i = 0; i < BLOCK_FRAMES; ++i) {
        const float gain = (limiterGain + (endGain - limiterGain) * float(i + 1) / BLOCK_FRAMES) * 32767;
        ready[2 * i] = int16_t(ahead.left[i] * gain);
        ready[2 * i + 1] = int16_t(ahead.right[i] * gain);
    }
    limiterGain = endGain;
    ahead = next;
    aheadPeak = nextPeak;
    consumed = 0;
}

}  // namespace Engine::Audio
