#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/Bank.h"

namespace Engine::Audio {
namespace {

constexpr float BLOCK_SECONDS = float(BLOCK_FRAMES) / SAMPLE_RATE;
constexpr float SHORTEST_FADE_SECONDS = 0.015f;
constexpr float FADE_IN_SECONDS = 0.03f;
constexpr float PAUSE_SECONDS = 0.04f;
// Levels fall more slowly than they rise, which carries a loop over the frames in which a slow finger seems to rest.
constexpr float RISE_SECONDS = 0.025f;
constexpr float FALL_SECONDS = 0.06f;
constexpr float INAUDIBLE = 1e-4f;

/// The coefficient of a one-pole low-pass filter.
constexpr float SplitAt(float hertz) {
    const float angle = 2 * std::numbers::pi_v<float> * hertz / SAMPLE_RATE;
    return angle / (1 + angle / 2);
}

void Approach(float& level, float target) {
    level += (target - level) * BLOCK_SECONDS / (target > level ? RISE_SECONDS : FALL_SECONDS);
    if (std::abs(target - level) < INAUDIBLE) level = target;
}

float Ramp(float from, float to, int frame) {
    return from + (to - from) * (float(frame + 1) / BLOCK_FRAMES);
}

/// Eases both ends of a fade.
float Smooth(float envelope) {
    return envelope * envelope * (3 - 2 * envelope);
}

bool IsFlat(const VoiceLevels& levels) {
    return levels.low == 1 && levels.mid == 1 && levels.high == 1;
}

}  // namespace

void Voice::Start(const Source& newSource, const VoiceLevels& newLevels, bool startPaused) {
    ++serial;
    source = newSource;
    levels = newLevels;
    envelope = source.loop ? 0 : 1;  // A one-shot's attack is part of its clip.
    position = -1;
    belowLowSplit = belowHighSplit = 0;
    SetLevels(newLevels);
    paused = startPaused;
    fadeOutSeconds = 0;
    playing.store(true, std::memory_order_release);
}

void Voice::SetLevels(const VoiceLevels& value) {
    target.left.store(value.left, std::memory_order_relaxed);
    target.right.store(value.right, std::memory_order_relaxed);
    target.low.store(value.low, std::memory_order_relaxed);
    target.mid.store(value.mid, std::memory_order_relaxed);
    target.high.store(value.high, std::memory_order_relaxed);
}

void Voice::FadeOut(float seconds) {
    fadeOutSeconds = std::max(seconds, SHORTEST_FADE_SECONDS);
}

void Voice::MixInto(StereoBlock& block, bool suspended) {
    if (IsIdle() || !source.clip->decoded) return;
    const float fadeSeconds = suspended && !source.loop && !paused ? SHORTEST_FADE_SECONDS : fadeOutSeconds.load();
    const VoiceLevels from = levels;
    const float fromGain = Smooth(envelope);
    Glide(paused || suspended, fadeSeconds);
    const float toGain = Smooth(envelope);

    bool hasMore = !source.clip->samples.empty();
    const bool audible = fromGain + toGain > 0 && from.left + from.right + levels.left + levels.right > 0;
    if (hasMore && (audible || (!source.loop && toGain > 0))) {
        MonoBlock mono{};
        hasMore = Read(mono);
        if (!IsFlat(from) || !IsFlat(levels)) Equalise(mono, from);
        const float fromLeft = from.left * fromGain, toLeft = levels.left * toGain;
        const float fromRight = from.right * fromGain, toRight = levels.right * toGain;
        for (int i = 0; i < BLOCK_FRAMES; ++i) {
            block.left[i] += mono[i] * Ramp(fromLeft, toLeft, i);
            block.right[i] += mono[i] * Ramp(fromRight, toRight, i);
        }
    }
    if (!hasMore || (fadeSeconds > 0 && envelope == 0)) playing.store(false, std::memory_order_release);
}

void Voice::Glide(bool held, float fadeSeconds) {
    Approach(levels.left, target.left);
    Approach(levels.right, target.right);
    Approach(levels.low, target.low);
    Approach(levels.mid, target.mid);
    Approach(levels.high, target.high);

    if (held) fadeSeconds = fadeSeconds > 0 ? std::min(fadeSeconds, PAUSE_SECONDS) : PAUSE_SECONDS;
    const float step = fadeSeconds > 0 ? -BLOCK_SECONDS / fadeSeconds : BLOCK_SECONDS / FADE_IN_SECONDS;
    envelope = std::clamp(envelope + step, 0.0f, 1.0f);
}

bool Voice::Read(MonoBlock& mono) {
    const int16_t* samples = source.clip->samples.data();
    const int length = int(source.clip->samples.size());
    if (position < 0) position = std::floor(source.startFraction * float(length - 1));
    for (float& sample : mono) {
        while (position >= length) {
            if (!source.loop) return false;
            position -= length;
        }
        const int index = int(position);
        const float here = samples[index];
        const float next = index + 1 < length ? samples[index + 1] : source.loop ? samples[0] : 0;
        sample = (here + (next - here) * float(position - index)) * (1.0f / 32768);
        position += source.pitch;
    }
    return true;
}

void Voice::Equalise(MonoBlock& mono, const VoiceLevels& from) {
    constexpr float LOW_SPLIT = SplitAt(300);
    constexpr float HIGH_SPLIT = SplitAt(3000);
    constexpr float NOISE_FLOOR = 1e-15f;  // Keeps the filters out of the slow subnormal numbers during silence.
    // The three bands add up to the input exactly, so a flat setting can skip this pass without a click.
    for (int i = 0; i < BLOCK_FRAMES; ++i) {
        const float input = mono[i] + NOISE_FLOOR;
        belowLowSplit += (input - belowLowSplit) * LOW_SPLIT;
        belowHighSplit += (input - belowHighSplit) * HIGH_SPLIT;
        mono[i] = belowLowSplit * Ramp(from.low, levels.low, i) +
                  (belowHighSplit - belowLowSplit) * Ramp(from.mid, levels.mid, i) +
                  (input - belowHighSplit) * Ramp(from.high, levels.high, i);
    }
}

}  // namespace Engine::Audio
