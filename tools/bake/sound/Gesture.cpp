/*
 * Turns a kind of gesture into curves of effort and speed over time and a list of impacts. The
 * constructor lays out silence of the right length and runs the builder for the kind; the builders
 * all come down to Stroke, which adds to both curves, so strokes may overlap. Until the
 * constructor's last loop divides by effort, `speed` holds speed times effort, so every stroke has
 * to be laid before it. Scatter then picks moments from the effort. All draws come from one Dice,
 * so an added draw changes what is drawn after it.
 */
#include "bake/sound/Gesture.h"

#include <algorithm>
#include <cmath>

namespace Bake::Sound {
namespace {

/// Long enough that nobody hears it come round again.
constexpr float AUTO_PLAY_SECONDS = 32;

// The fixed part of a one-shot is the longest its strokes can last: 0.22 s for a press, 0.32 s for
// a fast swipe, 1.3 s for the opening. Loops ignore `tail`, since what runs over wraps round to
// their start.
Signal SilenceFor(Gesture::Kind kind, float tail) {
    using enum Gesture::Kind;
    switch (kind) {
        case SlowSwipe: return {Samples(8.0f), true};
        case Scratch: return {Samples(4.0f), true};
        case AutoPlay: return {Samples(AUTO_PLAY_SECONDS), true};
        case FastSwipe: return {Samples(0.32f + tail), false};
        case Opening: return {Samples(1.3f + tail), false};
        default: return {Samples(0.22f + tail), false};
    }
}

float SecondsOf(const Signal& signal) {
    return float(signal.Length()) / RATE;
}

}  // namespace

const std::vector<std::string> Gesture::NAMES{"tap",        "up",        "slow_swipe", "scratch",
                                              "fast_swipe", "auto_play", "opening"};

// `speed` starts as a copy of the silent effort, which relies on `effort` being declared before
// it.
Gesture::Gesture(Kind kind, float tail, Dice& dice, int take)
    : kind(kind), take(take), effort(SilenceFor(kind, tail)), speed(effort) {
    switch (kind) {
        case Kind::Tap: Press(0, 1, dice); break;
        case Kind::Up: Lift(0, 1, dice); break;
        case Kind::SlowSwipe: Knead(dice); break;
        case Kind::Scratch: Scratch(0, SecondsOf(effort), 1, dice); break;
        case Kind::FastSwipe: Stroke(0, dice.Between(0.24f, 0.32f), 1.4f, 0.3f, {1, 0.5f}); break;
        case Kind::AutoPlay: Play(dice); break;
        case Kind::Opening:
            Press(0, 0.6f, dice);
            Stroke(0, 1.3f, 1, 0.25f, {0.2f, 0.8f});
            break;
    }
    // Strokes have summed speed weighted by effort, so that overlapping ones blend.
    for (int i = 0; i < speed.Length(); ++i) speed.samples[i] /= std::max(effort.samples[i], 1e-6f);
}

// Counts a random wait, with a mean of 1, down by the moments expected in each sample. At a rate
// of 100 and full effort that is 100 / 48000, so moments lie 480 samples apart on average.
std::vector<int> Gesture::Scatter(float rate, Dice& dice) const {
    std::vector<int> moments;
    float due = effort.loops ? dice.Unit() : 0;  // A one-shot always has something to say.
    for (int i = 0; i < effort.Length(); ++i) {
        due -= rate * effort.samples[i] / RATE;
        // The first moment waits for an effort of 0.3 while `due` goes on falling; effort that
        // never gets there yields no moments.
        if (due >= 0 || (moments.empty() && effort.samples[i] < 0.3f)) continue;
        moments.push_back(i);
        due = -std::log(1 - dice.Unit());
    }
    return moments;
}

// With a strength of 1, the level half way up to the crest is sin(45°) = 0.71, and half way down
// it is 0.71^2.5 = 0.42. `start` must not be negative, as Signal::Add checks only the far end.
void Gesture::Stroke(float start, float seconds, float strength, float crest, glm::vec2 speeds) {
    for (int i = 0; i < Samples(seconds); ++i) {
        const float share = float(i) / float(Samples(seconds));
        const float climb = share < crest ? share / crest : (1 - share) / (1 - crest);
        const float level = strength * std::pow(std::sin(climb * TAU / 4), share < crest ? 1.0f : 2.5f);
        effort.Add(Samples(start) + i, level);
        // Weighted by level: strokes of level 0.5 at speed 0.2 and level 1 at speed 0.8 blend to
        // (0.1 + 0.8) / 1.5 = 0.6.
        speed.Add(Samples(start) + i, level * std::lerp(speeds.x, speeds.y, share));
    }
}

/// The finger lands at once and sinks in, slowing.
void Gesture::Press(float start, float strength, Dice& dice) {
    impacts.push_back({Samples(start), strength});
    Stroke(start, dice.Between(0.15f, 0.22f), 1.3f * strength, 0.02f, {dice.Between(0.55f, 0.8f), 0.05f});
}

/// The finger peels away, ever faster, until the material lets go.
void Gesture::Lift(float start, float strength, Dice& dice) {
    const float seconds = dice.Between(0.13f, 0.2f);
    // The 0.25 matches the crest below, so that the impact falls where effort peaks.
    impacts.push_back({Samples(start + seconds * 0.25f), 0.4f * strength});
    Stroke(start, seconds, strength, 0.25f, {0.3f, 1});
}

/// Overlapping strokes: a loop that never falls silent under a moving finger.
void Gesture::Knead(Dice& dice) {
    // Eight seconds give 13 strokes. Starts lie at most 1.3 spacings apart and strokes last at
    // least 2.1, so they overlap, even across the loop's seam.
    const int STROKES = int(std::lround(SecondsOf(effort) * 1.6f));
    const float spacing = SecondsOf(effort) / float(STROKES);
    for (int i = 0; i < STROKES; ++i) {
        Stroke((float(i) + dice.Between(0, 0.3f)) * spacing, spacing * dice.Between(2.1f, 2.7f),
               dice.Between(0.45f, 0.7f), dice.Between(0.35f, 0.55f), {dice.Between(0, 0.6f), dice.Between(0, 0.6f)});
    }
}

/// Quick strokes to and fro; the way out is the stronger and faster.
void Gesture::Scratch(float start, float seconds, float strength, Dice& dice) {
    constexpr float ROUND_TRIPS_A_SECOND = 3.2f;
    // Always even, so that a stroke out follows a stroke back when the loop comes round: 4 s give
    // 13 round trips, or 26 strokes.
    const int strokes = 2 * int(std::lround(seconds * ROUND_TRIPS_A_SECOND));
    const float spacing = seconds / float(strokes);
    for (int i = 0; i < strokes; ++i) {
        const float at = start + (float(i) + dice.Between(0, 0.2f)) * spacing;
        const float push = strength * dice.Between(0.8f, 1.15f) * (i % 2 == 0 ? 1.4f : 1);
        Stroke(at, spacing * 1.3f, push, 0.3f, i % 2 == 0 ? glm::vec2(0.7f, 1) : glm::vec2(0.85f, 0.5f));
        // Within Play this may lie past the loop's end, so an impact's position has to be wrapped,
        // as Signal::Add does, before it indexes samples.
        impacts.push_back({Samples(at), 0.15f * push});
    }
}

/// Unhurried play that wanders between presses, long strokes, drumming fingertips and gentle scratches, louder and
/// softer by turns, so that half a minute of it never comes round again.
void Gesture::Play(Dice& dice) {
    const float seconds = SecondsOf(effort);
    const float swells = std::round(seconds / dice.Between(9, 13));  // Whole, so that the loop closes on itself.
    const float phase = dice.Unit();
    const auto mood = [&](float at) { return 0.75f + 0.25f * std::sin(TAU * (swells * at / seconds + phase)); };
    // Each case must move `at` on, or the loop would not end. What starts near the end runs over
    // it and wraps onto the beginning.
    for (float at = 0; at < seconds - 0.3f;) {
        const float strength = mood(at) * dice.Between(0.8f, 1.1f);
        switch (int(dice.Unit() * 5)) {
            case 0: {
                const float length = dice.Between(1.3f, 2.2f);
                Press(at, 0.8f * strength, dice);
                Stroke(at + 0.05f, length, 0.8f * strength, dice.Between(0.3f, 0.6f), {0.1f, dice.Between(0.4f, 0.7f)});
                // A lift lasts at most 0.2 s, so it is over by the time the stroke ends.
                Lift(at + length - 0.2f, 0.7f * strength, dice);
                at += length * dice.Between(0.8f, 1.1f);
                break;
            }
            case 1: {
                const float length = dice.Between(1.4f, 2.6f);
                Stroke(at, length, 0.7f * strength, dice.Between(0.35f, 0.65f),
                       {dice.Between(0.1f, 0.6f), dice.Between(0.1f, 0.6f)});
                // Less than the whole length, so the next move begins before this stroke has died
                // away.
                at += length * dice.Between(0.6f, 0.9f);
                break;
            }
            case 2: {
                const int taps = 3 + int(dice.Unit() * 4);
                const float spacing = dice.Between(0.18f, 0.32f);
                for (int i = 0; i < taps; ++i) {
                    Press(at + spacing * float(i) + dice.Between(0, 0.05f), strength * dice.Between(0.4f, 0.8f), dice);
                }
                at += spacing * float(taps) + dice.Between(0.1f, 0.4f);
                break;
            }
            case 3: {
                const float length = dice.Between(0.8f, 1.5f);
                Scratch(at, length, 0.55f * strength, dice);
                at += length + dice.Between(0, 0.3f);
                break;
            }
            default: {
                const float length = dice.Between(0.6f, 1.2f);
                Stroke(at, length, 0.45f * strength, 0.5f, {0.05f, 0.2f});
                at += length * dice.Between(0.5f, 1.2f);
                break;
            }
        }
    }
}

}  // namespace Bake::Sound
