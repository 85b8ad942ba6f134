#pragma once

#include "bake/sound/Signal.h"

namespace Bake::Sound {

/// What a finger does, as the signals that every material answers to.
class Gesture {
public:
    enum class Kind { Tap, Up, SlowSwipe, Scratch, FastSwipe, AutoPlay, Opening };
    /// In the order of `Kind`. They end the events' paths.
    static const std::vector<std::string> NAMES;

    struct Impact {
        int at;
        float strength;
    };

    /// Each call plays it a little differently. `tail` is the silence left for a one-shot to ring out in. A loop that
    /// is told as separate takes, such as phrases, is given the number of the take.
    Gesture(Kind kind, float tail, Dice& dice, int take = -1);

    Kind kind;
    int take;
    Signal effort;  ///< How hard the material is being worked, from 0 to about 1.
    Signal speed;   ///< From 0 to 1. It sets pitches and rates.
    std::vector<Impact> impacts;

    Signal Blank() const { return effort.Blank(); }

    /// Moments drawn at random, `rate` a second at full effort.
    std::vector<int> Scatter(float rate, Dice& dice) const;

private:
    /// Effort swells to `strength` at the share `crest` of the stroke and dies away, as speed goes between two values.
    void Stroke(float start, float seconds, float strength, float crest, glm::vec2 speeds);
    void Press(float start, float strength, Dice& dice);
    void Lift(float start, float strength, Dice& dice);
    void Knead(Dice& dice);
    void Scratch(float start, float seconds, float strength, Dice& dice);
    void Play(Dice& dice);
};

}  // namespace Bake::Sound
