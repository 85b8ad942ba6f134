/*
 * Turns samples into figures of loudness, spectrum, repetition and joins. The level measures sum
 * squares over short frames. Most spectral ones go through `Spectra`, which windows frames, hands
 * them to `Transform` and leaves bins that `HertzOf` and `BinOf` translate; `Centroid` does its
 * own framing. The searches for repeats correlate the level contours that `Contour` makes. No
 * state outlives a call, so the order of calls is free. Frame lengths follow from `RATE`, except
 * in `Span`, which is told its rate.
 */
#include "listen/Measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <numeric>

namespace Listen {
namespace {

// The coefficients in `KWeighted` hold for this rate alone, so they would have to change with it.
constexpr int RATE = 48000;
constexpr double SILENCE = 1e-4;  // -80 dBFS: a few steps of 16 bits.

/// A biquad in direct form I.
struct Biquad {
    // Scaled so that a0 is 1, which is why `Step` has no division.
    double b0, b1, b2, a1, a2;
    // The last two inputs and outputs. They belong to one signal, so each channel needs a filter
    // of its own.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value has to be overwritten first: with `x1 = x` in front, `x2` would get the
        // new sample too.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The ear's weighting for loudness at 48 kHz: a shelf that lifts the highs by 4 dB, and a cut below 100 Hz.
std::vector<double> KWeighted(std::span<const float> samples) {
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad cut{1, -2, 1, -1.99004745483398, 0.99007225036621};
    std::vector<double> heard(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) heard[i] = cut.Step(shelf.Step(samples[i]));
    return heard;
}

// An in-place radix-2 Fourier transform, without scaling. The count must be a power of two, as
// 4096 is; the halving of `bit` and the doubling of `length` both rest on that.
void Transform(std::vector<std::complex<double>>& values) {
    const size_t count = values.size();
    // Puts the values in bit-reversed order, with `j` counting from the top bit down. For 8
    // values, `i` = 1, 2, 3 gives `j` = 4, 2, 6. Swapping only when `i < j` keeps a pair from
    // being swapped back when `i` reaches 4.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Joins transforms of half the length into whole ones, from pairs up to the full count: 12
    // passes for 4096 values. `odd` is already turned by `w`, so one product serves both halves.
    for (size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (size_t start = 0; start < count; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto even = values[start + k], odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

// Pearson's correlation, from -1 to 1. `b` must be at least as long as `a`. A flat or empty
// stretch has no variation to compare and gives 0 rather than a division by zero.
double Correlation(std::span<const double> a, std::span<const double> b) {
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / double(a.size());
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / double(b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

/// Log energy of each `frame` samples, floored at -60 dBFS.
std::vector<double> Contour(std::span<const float> mono, size_t frame, size_t skipped = 0) {
    std::vector<double> contour;
    for (size_t start = skipped * frame; start + frame <= mono.size(); start += frame) {
        double energy = 0;
        for (size_t i = start; i < start + frame; ++i) energy += double(mono[i]) * mono[i];
        contour.push_back(10 * std::log10(std::max(energy / double(frame), 1e-6)));
    }
    return contour;
}

double RmsOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(energy / double(samples.size()));
}

// 85 ms, which makes a bin 11.7 Hz wide. `Transform` needs a power of two.
constexpr int WINDOW = 4096;

/// The power spectra of Hann-windowed frames of `WINDOW` samples, half overlapping, leaving out frames quieter than
/// -60 dBFS.
std::vector<std::vector<double>> Spectra(std::span<const float> mono) {
    std::vector<std::vector<double>> spectra;
    std::vector<std::complex<double>> values(WINDOW);
    for (size_t start = 0; start + WINDOW <= mono.size(); start += WINDOW / 2) {
        // An RMS of 1e-3 is -60 dBFS. It is taken before the window, which would lower it.
        if (RmsOf(mono.subspan(start, WINDOW)) < 1e-3) continue;
        for (int i = 0; i < WINDOW; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / WINDOW);
            values[i] = mono[start + i] * hann;
        }
        Transform(values);
        // Real input gives a mirrored upper half, so the lower 2048 bins are enough.
        std::vector<double>& power = spectra.emplace_back(WINDOW / 2);
        for (int k = 0; k < WINDOW / 2; ++k) power[k] = std::norm(values[k]);
    }
    return spectra;
}

double HertzOf(int bin) {
    return double(bin) * RATE / WINDOW;
}

// Rounds to the nearest bin: 400 Hz is 34.1 bins, so bin 34, which `HertzOf` puts at 398.4 Hz.
int BinOf(double hertz) {
    return int(std::lround(hertz * WINDOW / RATE));
}

// Takes its values by copy, as it sorts them. The result is one of the values, not a blend: a
// share of 0.5 of four values picks index 2, the upper middle one. The `min` keeps a share of 1
// inside the list.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

}  // namespace

// Both channels must have the same length, as `left` alone sets the count.
std::vector<float> Stereo::Mono() const {
    std::vector<float> mono(left.size());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (left[i] + right[i]) / 2;
    return mono;
}

// Expects the fixed 44-byte header that the driver writes and skips it unread, so a file with
// further chunks would be misread. Bytes that end within the header give an empty sound, and an
// incomplete last frame is dropped.
Stereo ReadWave(const std::string& bytes) {
    constexpr size_t HEADER = 44;
    Stereo sound;
    for (size_t at = HEADER; at + 4 <= bytes.size(); at += 4) {
        int16_t pair[2];
        std::memcpy(pair, bytes.data() + at, sizeof pair);
        // Dividing by 32768 maps the lowest value to exactly -1 and the highest to just under 1.
        sound.left.push_back(float(pair[0]) / 32768);
        sound.right.push_back(float(pair[1]) / 32768);
    }
    return sound;
}

// Blocks of 19200 samples start every 4800, so neighbours overlap by three quarters. The channels'
// energies are added, not averaged. A sound shorter than one block has none and counts as silence.
double Loudness(const Stereo& sound) {
    constexpr int BLOCK = RATE * 4 / 10;
    constexpr int HOP = BLOCK / 4;
    const std::vector<double> left = KWeighted(sound.left), right = KWeighted(sound.right);
    std::vector<double> blocks;
    for (int start = 0; start + BLOCK <= sound.Length(); start += HOP) {
        double energy = 0;
        for (int i = start; i < start + BLOCK; ++i) energy += left[i] * left[i] + right[i] * right[i];
        blocks.push_back(energy / BLOCK);
    }
    const auto lufs = [](double energy) { return -0.691 + 10 * std::log10(energy); };
    // The mean is taken over energies, not over decibels, and only over blocks above the gate.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double energy : blocks) {
            if (energy > 0 && lufs(energy) > gate) sum += energy, ++count;
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated == 0) return -std::numeric_limits<double>::infinity();
    // The second gate lies 10 LU under the mean of the first pass, so pauses do not pull the
    // figure down. With half the blocks at -20 and half at -50 LUFS, the first mean is about -23,
    // the gate -33, and the result -20. The loudest block is never under the mean, so at least one
    // passes.
    return lufs(gatedMean(lufs(ungated) - 10));
}

double Peak(const Stereo& sound) {
    float most = 0;
    for (const auto* channel : {&sound.left, &sound.right}) {
        for (const float sample : *channel) most = std::max(most, std::abs(sample));
    }
    // The floor of 1e-5 makes silence -100 dBFS instead of minus infinity.
    return 20 * std::log10(std::max(double(most), SILENCE / 10));
}

// Unlike `Spectra`, this keeps quiet frames and adds up magnitudes, not powers. The frames are
// summed before the division, so loud ones weigh more than quiet ones.
double Centroid(std::span<const float> mono) {
    constexpr int WINDOW = 4096;
    std::vector<double> magnitude(WINDOW / 2);
    std::vector<std::complex<double>> values(WINDOW);
    for (size_t start = 0; start + WINDOW <= mono.size(); start += WINDOW / 2) {
        for (int i = 0; i < WINDOW; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / WINDOW);
            values[i] = mono[start + i] * hann;
        }
        Transform(values);
        for (int k = 0; k < WINDOW / 2; ++k) magnitude[k] += std::abs(values[k]);
    }
    double weighted = 0, total = 0;
    for (int k = 1; k < WINDOW / 2; ++k) {
        const double hertz = double(k) * RATE / WINDOW;
        // Drops bin 1, at 11.7 Hz, so that rumble below hearing does not pull the mean down.
        if (hertz < 20) continue;
        weighted += hertz * magnitude[k];
        total += magnitude[k];
    }
    return total > 0 ? weighted / total : 0;
}

// Slides a window of 48 samples along and compares each jump with the level just before it. A jump
// of 0.01 out of silence meets the floor of 1e-4 and scores 100; the same jump after a level of
// 0.1 scores 0.1.
Onset SteepestOnset(std::span<const float> mono) {
    constexpr int BEFORE = RATE / 1000;
    Onset steepest;
    double energy = 0;  // Of the millisecond before the sample.
    for (size_t i = 1; i < mono.size(); ++i) {
        energy += double(mono[i - 1]) * mono[i - 1];
        // At `i` = 49 sample 48 has come in and sample 0 goes out, which leaves the 48 samples
        // before `i`.
        if (i > BEFORE) energy -= double(mono[i - 1 - BEFORE]) * mono[i - 1 - BEFORE];
        // Repeated adding and subtracting can leave the energy a hair below zero, and its root
        // would be NaN.
        const double level = std::max(std::sqrt(std::max(energy, 0.0) / BEFORE), SILENCE);
        const double jump = std::abs(double(mono[i]) - mono[i - 1]);
        if (jump < 4 * SILENCE) continue;  // Rounding, not an onset.
        if (const double steepness = jump / level; steepness > steepest.steepness) {
            steepest = {steepness, double(i) / RATE};
        }
    }
    return steepest;
}

double SeamJump(std::span<const float> loop) {
    if (loop.size() < 2) return 0;
    double energy = 0;
    for (size_t i = 1; i < loop.size(); ++i) energy += double(loop[i] - loop[i - 1]) * (loop[i] - loop[i - 1]);
    // The RMS of the steps inside the loop; the seam itself is not among them. With a typical step
    // of 0.01, a loop that ends at 0.3 and starts at 0 scores 30.
    const double typical = std::max(std::sqrt(energy / double(loop.size() - 1)), SILENCE);
    return std::abs(double(loop.front()) - loop.back()) / typical;
}

Repeat SelfSimilarity(std::span<const float> mono) {
    constexpr int FRAME = RATE / 20;
    constexpr int SKIPPED = 20;  // The first second, while it fades in.
    const std::vector<double> contour = Contour(mono, FRAME, SKIPPED);
    Repeat strongest;
    const int frames = int(contour.size());
    // Shifts count frames of 50 ms, so they start at 40, and at least 200 frames must still
    // overlap, because a short overlap correlates by chance. With the skipped second, a sound
    // under 13 s gives no repeat at all.
    for (int shift = 2 * 20; shift + 10 * 20 <= frames; ++shift) {
        const std::span<const double> all(contour);
        const double likeness = Correlation(all.first(frames - shift), all.subspan(shift));
        // A tie keeps the shorter shift, and a negative correlation is never reported.
        if (likeness > strongest.likeness) strongest = {likeness, shift / 20.0};
    }
    return strongest;
}

Match StrongestMatch(std::span<const float> mono, double window, std::pair<double, double> shifts, bool backwards) {
    constexpr int STEPS = 20;                                                // A second.
    const std::vector<double> contour = Contour(mono, RATE / STEPS, STEPS);  // The first second fades in.
    const int frames = int(contour.size());
    const int width = int(window * STEPS);
    // Running totals, with a leading zero: the sum over any stretch is the difference of two
    // entries, so means and spreads cost the same whatever the width.
    std::vector<double> sum(size_t(frames) + 1), squares(size_t(frames) + 1);
    for (int i = 0; i < frames; ++i) {
        sum[i + 1] = sum[i] + contour[i];
        squares[i + 1] = squares[i] + contour[i] * contour[i];
    }
    // The sum of squared deviations from the mean, without a second pass over the stretch.
    const auto spread = [&](int at, double mean) { return squares[at + width] - squares[at] - width * mean * mean; };
    Match strongest;
    // Starts where the shortest shift just reaches frame 0. For shifts from 10 s that is frame
    // 200, reported as 11 s because of the skipped second.
    for (int at = int(shifts.first * STEPS); at + width <= frames; at += STEPS) {
        const double mean = (sum[at + width] - sum[at]) / width;
        const double own = spread(at, mean);
        // A level contour that does not move has no shape to match, and its spread would be a zero
        // divisor below.
        if (own <= 1e-9) continue;
        // Capped at `at`, so that the earlier stretch never begins before the contour does.
        for (int shift = int(shifts.first * STEPS); shift <= std::min(int(shifts.second * STEPS), at); ++shift) {
            const int earlier = at - shift;
            const double earlierMean = (sum[earlier + width] - sum[earlier]) / width;
            const double other = spread(earlier, earlierMean);
            if (other <= 1e-9) continue;
            double product = 0;
            // Reversing a stretch changes neither its mean nor its spread, so only this product
            // depends on `backwards`.
            for (int i = 0; i < width; ++i)
                product += contour[at + i] * contour[earlier + (backwards ? width - 1 - i : i)];
            const double likeness = (product - width * mean * earlierMean) / std::sqrt(own * other);
            if (likeness > strongest.likeness) strongest = {likeness, double(shift) / STEPS, 1 + double(at) / STEPS};
        }
    }
    return strongest;
}

// Spells start every second and overlap by half. Each gives its own share, so a loud spell counts
// no more than a soft one. A sound under 2 s has no spell and gives 0.
double BandShare(std::span<const float> mono, std::pair<double, double> band) {
    constexpr size_t SPELL = 2 * RATE;
    std::vector<double> shares;
    for (size_t start = 0; start + SPELL <= mono.size(); start += SPELL / 2) {
        double within = 0, all = 0;
        for (const auto& power : Spectra(mono.subspan(start, SPELL))) {
            for (int k = BinOf(20); k <= BinOf(20000); ++k) {
                all += power[k];
                // The upper edge is left out, so that adjoining bands do not both count a bin.
                if (HertzOf(k) >= band.first && HertzOf(k) < band.second) within += power[k];
            }
        }
        if (all > 0) shares.push_back(within / all);
    }
    return Percentile(shares, 0.9);
}

Line SteadiestLine(std::span<const float> mono) {
    constexpr int NEIGHBOURS = 20;  // 235 Hz.
    constexpr int OWN = 2;          // The window spreads a tone over a few bins.
    const auto spectra = Spectra(mono);
    // Bins 34 to 1365, so 20 neighbours on either side stay within the 2048 of a spectrum.
    const int lowest = BinOf(400), highest = BinOf(16000);
    std::vector<int> held(WINDOW / 2);
    for (const auto& power : spectra) {
        std::vector<bool> line(WINDOW / 2);
        for (int k = lowest; k <= highest; ++k) {
            if (power[k] < power[k - 1] || power[k] < power[k + 1]) continue;
            double around = 0;
            int count = 0;
            for (int j = k - NEIGHBOURS; j <= k + NEIGHBOURS; ++j) {
                // Leaves out the peak and two bins on each side, or the tone would raise the mean
                // it is measured against. That leaves 36 bins.
                if (std::abs(j - k) > OWN) around += power[j], ++count;
            }
            line[k] = power[k] > 10 * around / count;
        }
        // Counts a line in an adjoining bin too: one at bin 100 in one frame and 101 in the next
        // holds for both frames at either bin.
        for (int k = lowest; k <= highest; ++k) held[k] += line[k - 1] || line[k] || line[k + 1];
    }
    Line steadiest;
    for (int k = lowest; k <= highest && !spectra.empty(); ++k) {
        const double share = double(held[k]) / double(spectra.size());
        // A tie keeps the lower bin, so the frequency is good to about one bin, 12 Hz.
        if (share > steadiest.share) steadiest = {share, HertzOf(k)};
    }
    return steadiest;
}

std::vector<double> MeanLogMel(std::span<const float> mono) {
    constexpr int BANDS = 40;
    const auto mel = [](double hertz) { return 2595 * std::log10(1 + hertz / 700); };
    const auto hertz = [](double mel) { return 700 * (std::pow(10, mel / 2595) - 1); };
    std::vector<double> edges;
    // Forty triangles need 42 edges, evenly spaced in mel: band `i` rises from edge `i`, peaks at
    // `i + 1` and ends at `i + 2`, so neighbours overlap.
    for (int i = 0; i < BANDS + 2; ++i) edges.push_back(hertz(mel(50) + (mel(16000) - mel(50)) * i / (BANDS + 1)));
    std::vector<double> shape(BANDS);
    const auto spectra = Spectra(mono);
    for (const auto& power : spectra) {
        for (int band = 0; band < BANDS; ++band) {
            // Keeps the logarithm finite in an empty band.
            double energy = 1e-9;
            for (int k = BinOf(edges[band]); k <= BinOf(edges[band + 2]); ++k) {
                const double f = HertzOf(k);
                const double weight = f < edges[band + 1] ? (f - edges[band]) / (edges[band + 1] - edges[band])
                                                          : (edges[band + 2] - f) / (edges[band + 2] - edges[band + 1]);
                // `BinOf` rounds, so the outermost bins can lie just outside the triangle, where
                // the weight is negative.
                energy += std::max(weight, 0.0) * power[k];
            }
            shape[band] += std::log10(energy) / double(spectra.size());
        }
    }
    // Doubling the amplitude adds 0.6 to each band's log power. Taking off the mean cancels that,
    // but for the floor.
    const double mean = std::accumulate(shape.begin(), shape.end(), 0.0) / BANDS;
    for (double& value : shape) value -= mean;
    return shape;
}

double CosineDistance(std::span<const double> a, std::span<const double> b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    // 0 for the same shape, 1 for unrelated ones, up to 2 for opposite ones. A shape of zeros,
    // which silence gives, counts as unrelated.
    return aa > 0 && bb > 0 ? 1 - ab / std::sqrt(aa * bb) : 1;
}

double ShortPeak(std::span<const float> mono) {
    // 240 samples. A clip shorter than that is still divided by 240, as if silence filled the
    // rest.
    constexpr size_t SHORT = RATE / 200;
    double energy = 0, most = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
        energy += double(mono[i]) * mono[i];
        if (i >= SHORT) energy -= double(mono[i - SHORT]) * mono[i - SHORT];
        most = std::max(most, energy);
    }
    return 10 * std::log10(std::max(most / SHORT, 1e-12));
}

Wrap WrapOf(std::span<const float> loop) {
    constexpr int SHORT = RATE / 200, AROUND = RATE / 5;
    const int length = int(loop.size());
    // Under 0.4 s the stretches before and after the wrap would overlap, so such a loop gets
    // zeros.
    if (length < 2 * AROUND) return {};
    // Fourth-order Butterworth high-pass at 12 kHz, as two biquads, run round the loop twice so that it has settled.
    std::vector<Biquad> stages;
    // The two Q values that make a pair of second-order stages a fourth-order Butterworth.
    for (const double q : {0.5411961, 1.3065630}) {
        const double w = 2 * std::numbers::pi * 12000 / RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        const double a0 = 1 + alpha;
        stages.push_back({(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
    }
    std::vector<double> high(size_t(2) * length);
    for (int i = 0; i < 2 * length; ++i) {
        double sample = loop[i % length];
        for (Biquad& stage : stages) sample = stage.Step(sample);
        high[i] = sample * sample;
    }
    const auto energy = [&](int from) {
        return std::accumulate(high.begin() + from, high.begin() + from + SHORT, 0.0);
    };
    std::vector<double> typical;
    // Only the second pass counts, as the first still holds the filter's start from rest.
    for (int at = length; at + SHORT <= 2 * length; at += SHORT) typical.push_back(energy(at));
    const double median = std::max(Percentile(typical, 0.5), 1e-15);
    // The last 120 samples of the first pass and the first 120 of the second, so the filter runs
    // across the join as it would in playback.
    const double across = energy(length - SHORT / 2);
    const double before = RmsOf(loop.subspan(size_t(length - AROUND))), after = RmsOf(loop.first(AROUND));
    // The root turns energies into amplitudes: nine times the median energy is a burst of 3.
    // Levels are floored at -60 dB, so a near-silent end does not make a huge step. From 0.1 to
    // 0.2 the step is +6 dB.
    return {std::sqrt(across / median), 20 * std::log10(std::max(after, 1e-3) / std::max(before, 1e-3))};
}

Crowd CrowdOf(std::span<const float> mono) {
    constexpr size_t FRAME = RATE / 20;
    std::vector<double> peaks, levels;
    for (size_t start = 0; start + FRAME <= mono.size(); start += FRAME) {
        const auto frame = mono.subspan(start, FRAME);
        double peak = 0;
        for (const float sample : frame) peak = std::max(peak, double(std::abs(sample)));
        peaks.push_back(peak);
        // Percentiles are taken of these, so a few odd frames do not set the range.
        levels.push_back(20 * std::log10(std::max(RmsOf(frame), 1e-6)));
    }
    if (peaks.empty()) return {};
    const double near = std::pow(10, -2 / 20.0);  // 1 dB under the ceiling of -1 dBFS.
    const auto pinned = std::ranges::count_if(peaks, [&](double peak) { return peak >= near; });
    return {double(pinned) / double(peaks.size()), Percentile(levels, 0.9) - Percentile(levels, 0.1)};
}

double Span(std::span<const float> samples, int rate) {
    // 10 ms at the given rate, which must be at least 100 for the frame to hold a sample.
    const size_t frame = size_t(rate) / 100;
    std::vector<double> levels;
    for (size_t start = 0; start + frame <= samples.size(); start += frame)
        levels.push_back(RmsOf(samples.subspan(start, frame)));
    if (levels.empty()) return 0;
    // A hundredth of the loudest level is 40 dB below it.
    const double floor = *std::ranges::max_element(levels) / 100;
    const auto first = std::ranges::find_if(levels, [&](double level) { return level >= floor; });
    const auto last =
        std::ranges::find_if(levels.rbegin(), levels.rend(), [&](double level) { return level >= floor; });
    // Pauses in between are included. If the first such frame is number 3 and the last number 12,
    // this is 13 - 3 = 10 frames, or 0.1 s.
    return double(levels.rend() - last - (first - levels.begin())) / 100;
}

}  // namespace Listen
