#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Lifetime.h"

/// Collects all that is mixed into memory while it lives. Levels are fractions of full scale.
class SoundRecording : public Engine::Tracked {
public:
    enum Channel { LEFT, RIGHT };

    SoundRecording();

    void Clear() { samples.clear(); }
    float Rms(Channel channel) const;
    float Rms() const { return (Rms(LEFT) + Rms(RIGHT)) / 2; }
    float Peak() const;
    /// The amplitude of one frequency in both channels together.
    float ToneLevel(float hertz) const;
    /// The biggest jump from one sample to the next, which is what a click is.
    float LargestStep() const;
    /// Seconds until the first sample that is not silent.
    float Onset() const;

    std::vector<int16_t> samples;
};
