#pragma once

#include <span>
#include <string>
#include <vector>

/// What a listener would say of a recording, as figures. Samples are at 48 kHz, from -1 to 1.
namespace Listen {

/// Left and right.
struct Stereo {
    std::vector<float> left, right;

    int Length() const { return int(left.size()); }
    std::vector<float> Mono() const;
};

/// 16-bit stereo PCM, as the driver records it.
Stereo ReadWave(const std::string& bytes);

/// Integrated loudness in LUFS: K-weighted, in gated blocks of 400 ms. Minus infinity for silence.
double Loudness(const Stereo& sound);
/// dBFS.
double Peak(const Stereo& sound);
/// Hertz: the mean frequency of the magnitude spectrum.
double Centroid(std::span<const float> mono);

struct Onset {
    double steepness = 0;  ///< The jump from one sample to the next, over the level of the millisecond before it.
    double seconds = 0;    ///< Where it is.
};
/// The steepest. A tone that starts from silence with a 1 ms ramp scores about 2; without one, tens to hundreds.
Onset SteepestOnset(std::span<const float> mono);

/// The jump from a loop's last sample to its first, over the typical jump between neighbours. About 1 is no seam.
double SeamJump(std::span<const float> loop);

struct Repeat {
    double likeness = 0;  ///< The correlation of the level contour with itself, shifted: 1 is an exact repeat.
    double seconds = 0;   ///< The shift.
};
/// The strongest repeat of the level contour, for shifts from 2 s to all but the last 10 s.
Repeat SelfSimilarity(std::span<const float> mono);

}  // namespace Listen
