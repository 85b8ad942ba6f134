/*
 * Turns a clip, or a shuffled series of takes, into stereo blocks at gliding levels. `Start` fills
 * in an idle voice and hands it to the mixing thread with its last store; from then on the other
 * side only writes atomics. Each `MixInto` glides the levels and the envelope, lets `Read` gather
 * mono samples through the heads, equalises them unless the tone is flat, and adds them to the
 * block along ramps. `Read` calls `MoveOn` when a passage or take is over. Running out, or fading
 * to zero, makes the voice idle again.
 */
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
constexpr float CROSSFADE_SECONDS = 0.1f;
constexpr float SHORTEST_PASSAGE_SECONDS = 0.7f;
constexpr float LONGEST_PASSAGE_SECONDS = 1.8f;
constexpr float SHORTEST_PAUSE_SECONDS = 0.4f;
constexpr float LONGEST_PAUSE_SECONDS = 1.5f;
constexpr int SHORTEST_WANDERING_LOOP = int((LONGEST_PASSAGE_SECONDS + 3 * CROSSFADE_SECONDS) * SAMPLE_RATE);

/// The coefficient of a one-pole low-pass filter.
constexpr float SplitAt(float hertz) {
    // Close to 1 - exp(-angle) for small angles, and below 2 for any, so the filter stays stable.
    const float angle = 2 * std::numbers::pi_v<float> * hertz / SAMPLE_RATE;
    return angle / (1 + angle / 2);
}

void Approach(float& level, float target) {
    level += (target - level) * BLOCK_SECONDS / (target > level ? RISE_SECONDS : FALL_SECONDS);
    // Landing exactly on the target matters: `IsFlat` compares with 1, and `MixInto` skips loops
    // whose levels are exactly 0.
    if (std::abs(target - level) < INAUDIBLE) level = target;
}

float Ramp(float from, float to, int frame) {
    // The last frame, 63, gives 64/64 and so lands on `to`; the next block starts one step beyond
    // it, without repeating a value.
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
    // A loop starts at 0 and fades in.
    envelope = source.loop ? 0 : 1;  // A one-shot's attack is part of its clip.
    head = {source.clip, 0, source.pitch, source.loop && source.takes.size() <= 1};
    fading = {};
    started = false;
    fadeLeft = passageLeft = pauseLeft = 0;
    // Never zero, since the shifts and exclusive ors in `Draw` would turn zero into zero for ever.
    chance = source.seed | 1;
    taken = int(std::min(source.takes.size(), size_t(MOST_TAKES)));  // Shuffled afresh at the first take.
    belowLowSplit = belowHighSplit = 0;
    // Without this the voice would glide towards the targets of its previous sound.
    SetLevels(newLevels);
    paused = startPaused;
    fadeOutSeconds = 0;
    // Must stay last: the release pairs with the acquire in `IsIdle`, so a thread that sees the
    // voice playing also sees all the plain fields above.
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
    // The minimum also keeps the value above 0, which means that no stop was asked for.
    fadeOutSeconds = std::max(seconds, SHORTEST_FADE_SECONDS);
}

void Voice::MixInto(StereoBlock& block, bool suspended) {
    // An undecoded clip keeps its voice waiting with nothing advanced, so its beginning is not
    // lost.
    if (IsIdle() || !source.clip->decoded) return;
    // Suspension ends a running one-shot for good, while loops and paused one-shots are only held
    // and can come back.
    const float fadeSeconds = suspended && !source.loop && !paused ? SHORTEST_FADE_SECONDS : fadeOutSeconds.load();
    const VoiceLevels from = levels;
    const float fromGain = Smooth(envelope);
    Glide(paused || suspended, fadeSeconds);
    const float toGain = Smooth(envelope);

    bool hasMore = !source.clip->samples.empty();
    const bool audible = fromGain + toGain > 0 && from.left + from.right + levels.left + levels.right > 0;
    // A silent loop stands still, but a one-shot turned down to zero reads on, so that it still
    // ends on time. A paused one-shot has no gain left and keeps its place.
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
    // The fade time tells a stop from a pause: a voice that is merely held also reaches envelope
    // 0, but with 0 seconds here, and stays in use.
    if (!hasMore || (fadeSeconds > 0 && envelope == 0)) playing.store(false, std::memory_order_release);
}

float Voice::LoopGain() const {
    return IsLoop() ? Smooth(envelope) * (levels.left + levels.right) / 2 : 0;
}

void Voice::Glide(bool held, float fadeSeconds) {
    Approach(levels.left, target.left);
    Approach(levels.right, target.right);
    Approach(levels.low, target.low);
    Approach(levels.mid, target.mid);
    Approach(levels.high, target.high);

    // A stop during a pause takes at most the pause's 0.04 seconds, however long a fade was asked
    // for.
    if (held) fadeSeconds = fadeSeconds > 0 ? std::min(fadeSeconds, PAUSE_SECONDS) : PAUSE_SECONDS;
    const float step = fadeSeconds > 0 ? -BLOCK_SECONDS / fadeSeconds : BLOCK_SECONDS / FADE_IN_SECONDS;
    envelope = std::clamp(envelope + step, 0.0f, 1.0f);
}

float Voice::Draw(float least, float most) {
    chance ^= chance << 13;
    chance ^= chance >> 17;
    chance ^= chance << 5;
    // The top 24 bits fit a float exactly, giving a fraction from 0 to just under 1.
    return least + (most - least) * float(chance >> 8) / float(1 << 24);
}

bool Voice::Head::Next(float& sample) {
    const int16_t* samples = clip->samples.data();
    const int length = int(clip->samples.size());
    if (position >= length) return false;
    const int index = int(position);
    const float here = samples[index];
    // Past the last sample a one-shot slopes towards silence, while a loop that goes round slopes
    // towards its first sample.
    const float next = index + 1 < length ? samples[index + 1] : round ? samples[0] : 0;
    sample = (here + (next - here) * float(position - index)) * (1.0f / 32768);
    position += pitch;
    return true;
}

void Voice::MoveOn() {
    // Jitter is in semitones: 12 would double the speed. It starts from the source's pitch each
    // time, so it does not build up.
    const float pitch = source.pitch * std::exp2(Draw(-source.pitchJitter, source.pitchJitter) / 12);
    if (source.takes.size() > 1) {
        const int count = int(std::min(source.takes.size(), size_t(MOST_TAKES)));
        if (taken >= count) {
            const int last = order[count - 1];
            for (int i = 0; i < count; ++i) order[i] = uint8_t(i);
            // The 0.001 keeps rounding from reaching the upper bound: for i = 3 the draw ends at
            // 3.999, so the index is 0 to 3.
            for (int i = count - 1; i > 0; --i) std::swap(order[i], order[int(Draw(0, float(i + 1) - 0.001f))]);
            // Keeps a take from sounding twice running across two rounds: after a round ending in
            // 2, the order 2 0 1 becomes 0 2 1 or 1 0 2.
            if (order[0] == last && count > 1) std::swap(order[0], order[1 + int(Draw(0, float(count - 1) - 0.001f))]);
            taken = 0;
        }
        const Clip* next = source.takes[order[taken++]];
        // One that the decoder has not reached yet is passed over this round, and the last one is said again.
        head = {next->decoded ? next : head.clip, 0, pitch};
        pauseLeft = int(Draw(SHORTEST_PAUSE_SECONDS, LONGEST_PAUSE_SECONDS) * SAMPLE_RATE);
        return;
    }
    const int length = int(head.clip->samples.size());
    const float fade = CROSSFADE_SECONDS * SAMPLE_RATE;
    const float passage = Draw(SHORTEST_PASSAGE_SECONDS, LONGEST_PASSAGE_SECONDS) * SAMPLE_RATE;
    // Passage and fade count output samples, and pitch turns them into clip samples. A 5-second
    // clip at pitch 1 with a 1-second passage can start anywhere in the first 3.9 seconds.
    const float room = std::max(float(length) - (passage + fade) * pitch, 0.0f);
    // The old head reads on from its place during the cross-fade, so it is saved before `head` is
    // replaced.
    fading = head;
    head = {head.clip, std::floor(Draw(0, room)), pitch};
    fadeLeft = int(fade);
    passageLeft = int(passage);
}

bool Voice::Read(MonoBlock& mono) {
    const int length = int(source.clip->samples.size());
    const bool wanders = source.loop && source.takes.size() <= 1 && length >= SHORTEST_WANDERING_LOOP;
    const int fade = int(CROSSFADE_SECONDS * SAMPLE_RATE);
    if (!started) {
        started = true;
        if (source.takes.size() > 1) {
            MoveOn();
            // Replaces the pause just drawn: a fraction of 0.5 waits 0.75 seconds before the first
            // take.
            pauseLeft = int(source.startFraction * LONGEST_PAUSE_SECONDS * SAMPLE_RATE);
        } else if (wanders) {
            head.position = std::floor(source.startFraction * float(length - 1));
            passageLeft = int(Draw(SHORTEST_PASSAGE_SECONDS, LONGEST_PASSAGE_SECONDS) * SAMPLE_RATE);
        }
    }
    for (float& sample : mono) {
        sample = 0;
        if (pauseLeft > 0) {
            --pauseLeft;
            continue;
        }
        if (!wanders) {
            if (head.Next(sample)) continue;
            if (!source.loop) return false;
            if (source.takes.size() > 1) {
                MoveOn();
            } else {
                // Subtracting keeps the fraction: with 1000 samples, 1000.4 becomes 0.4, and the
                // pitch holds steady over the seam.
                head.position -= length;  // A loop too short to wander in goes round.
                head.Next(sample);
            }
            continue;
        }
        // A passage turns before it would reach the end, so that the end is never joined to the start.
        if (--passageLeft <= 0 || head.position + double(fade + 2) * head.pitch >= length) MoveOn();
        float incoming = 0;
        head.Next(incoming);
        if (fadeLeft > 0) {
            // Falls from 1 towards 0, so the outgoing head starts at full gain; halfway both stand
            // at about 0.71.
            const float share = float(fadeLeft--) / float(fade);
            float outgoing = 0;
            fading.Next(outgoing);
            const float angle = share * std::numbers::pi_v<float> / 2;
            sample = incoming * std::cos(angle) + outgoing * std::sin(angle);  // Even in power, as the two are unlike.
        } else {
            sample = incoming;
        }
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
        // With equal gains the filter states cancel out, so stale ones left from a skipped stretch
        // do no harm.
        mono[i] = belowLowSplit * Ramp(from.low, levels.low, i) +
                  (belowHighSplit - belowLowSplit) * Ramp(from.mid, levels.mid, i) +
                  (input - belowHighSplit) * Ramp(from.high, levels.high, i);
    }
}

}  // namespace Engine::Audio
