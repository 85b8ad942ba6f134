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

struct Match {
    double likeness = 0;  ///< The correlation of one stretch's level contour with an earlier stretch's.
    double seconds = 0;   ///< How much earlier.
    double at = 0;        ///< Where the later stretch begins.
};
/// The stretch of `window` seconds, taken every second, that best matches one `shifts` seconds earlier. The level
/// contour is in steps of 50 ms. Among so many pairs some match by chance: `backwards` matches each stretch with the
/// earlier ones played backwards, which nothing repeats, and so gives the chance level of the same sound.
Match StrongestMatch(std::span<const float> mono, double window, std::pair<double, double> shifts,
                     bool backwards = false);

/// The share of the power between `band` hertz, out of 20 Hz to 20 kHz, that spells of 2 s reach one time in ten,
/// leaving out silence.
double BandShare(std::span<const float> mono, std::pair<double, double> band);

struct Line {
    double share = 0;  ///< Of the frames that are not silent.
    double hertz = 0;
};
/// The narrow line that holds longest: in a frame of 85 ms, a line stands 10 dB over the mean power within 235 Hz of
/// it. A line may wander by one bin from frame to frame. From 400 Hz: below, 235 Hz is more than an octave, and any
/// low body reads as a line.
Line SteadiestLine(std::span<const float> mono);

/// The mean over the frames of the log power in 40 mel bands from 50 Hz to 16 kHz, less its own mean: the shape of a
/// sound's spectrum, whatever its level.
std::vector<double> MeanLogMel(std::span<const float> mono);
/// 1 less the cosine of the angle between two such shapes.
double CosineDistance(std::span<const double> a, std::span<const double> b);

/// dBFS: the loudest 5 ms.
double ShortPeak(std::span<const float> mono);

struct Wrap {
    double burst = 0;  ///< Above 12 kHz, over the 5 ms across the wrap, over the median 5 ms elsewhere in the loop.
    double step = 0;   ///< dB: the level of the 200 ms after the wrap less that of the 200 ms before it.
};
/// How a loop's end joins its start.
Wrap WrapOf(std::span<const float> loop);

struct Crowd {
    double pinned = 0;  ///< The share of 50 ms frames whose peak lies within 1 dB of the mixer's ceiling, -1 dBFS.
    double moves = 0;   ///< dB: from the 10th to the 90th percentile of the frames' levels.
};
Crowd CrowdOf(std::span<const float> mono);

/// The seconds from the first to the last 10 ms that lie within 40 dB of the loudest.
double Span(std::span<const float> samples, int rate);

}  // namespace Listen
