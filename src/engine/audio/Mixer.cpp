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

float Peak(const StereoBlock& block) {
    float peak = 0;
    for (int i = 0; i < BLOCK_FRAMES; ++i) peak = std::max({peak, std::abs(block.left[i]), std::abs(block.right[i])});
    return peak;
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

void Mixer::MixNextBlock() {
    StereoBlock next;
    for (Voice& voice : voices) voice.MixInto(next, suspended);
    const float fall = std::exp(-1 / (LEVELLER_RELEASE_SECONDS * BLOCKS_A_SECOND));
    recentPeak = std::max(Peak(next), recentPeak * fall);
    const float levelled = std::min(1.0f, LEVELLER_PEAK / std::max(recentPeak, 1e-9f));
    const float levellerFrom = std::exchange(levellerGain, levelled);
    for (int i = 0; i < BLOCK_FRAMES; ++i) {
        const float gain = levellerFrom + (levelled - levellerFrom) * float(i + 1) / BLOCK_FRAMES;
        next.left[i] *= gain;
        next.right[i] *= gain;
    }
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
