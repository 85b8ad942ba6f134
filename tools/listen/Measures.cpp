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

constexpr int RATE = 48000;
constexpr double SILENCE = 1e-4;  // -80 dBFS: a few steps of 16 bits.

/// A biquad in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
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

void Transform(std::vector<std::complex<double>>& values) {
    const size_t count = values.size();
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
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

}  // namespace

std::vector<float> Stereo::Mono() const {
    std::vector<float> mono(left.size());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (left[i] + right[i]) / 2;
    return mono;
}

Stereo ReadWave(const std::string& bytes) {
    constexpr size_t HEADER = 44;
    Stereo sound;
    for (size_t at = HEADER; at + 4 <= bytes.size(); at += 4) {
        int16_t pair[2];
        std::memcpy(pair, bytes.data() + at, sizeof pair);
        sound.left.push_back(float(pair[0]) / 32768);
        sound.right.push_back(float(pair[1]) / 32768);
    }
    return sound;
}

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
    return lufs(gatedMean(lufs(ungated) - 10));
}

double Peak(const Stereo& sound) {
    float most = 0;
    for (const auto* channel : {&sound.left, &sound.right}) {
        for (const float sample : *channel) most = std::max(most, std::abs(sample));
    }
    return 20 * std::log10(std::max(double(most), SILENCE / 10));
}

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
        if (hertz < 20) continue;
        weighted += hertz * magnitude[k];
        total += magnitude[k];
    }
    return total > 0 ? weighted / total : 0;
}

Onset SteepestOnset(std::span<const float> mono) {
    constexpr int BEFORE = RATE / 1000;
    Onset steepest;
    double energy = 0;  // Of the millisecond before the sample.
    for (size_t i = 1; i < mono.size(); ++i) {
        energy += double(mono[i - 1]) * mono[i - 1];
        if (i > BEFORE) energy -= double(mono[i - 1 - BEFORE]) * mono[i - 1 - BEFORE];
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
    const double typical = std::max(std::sqrt(energy / double(loop.size() - 1)), SILENCE);
    return std::abs(double(loop.front()) - loop.back()) / typical;
}

Repeat SelfSimilarity(std::span<const float> mono) {
    constexpr int FRAME = RATE / 20;
    constexpr int SKIPPED = 20;  // The first second, while it fades in.
    std::vector<double> contour;
    for (size_t start = size_t(SKIPPED) * FRAME; start + FRAME <= mono.size(); start += FRAME) {
        double energy = 0;
        for (size_t i = start; i < start + FRAME; ++i) energy += double(mono[i]) * mono[i];
        contour.push_back(10 * std::log10(std::max(energy / FRAME, 1e-6)));
    }
    Repeat strongest;
    const int frames = int(contour.size());
    for (int shift = 2 * 20; shift + 10 * 20 <= frames; ++shift) {
        const std::span<const double> all(contour);
        const double likeness = Correlation(all.first(frames - shift), all.subspan(shift));
        if (likeness > strongest.likeness) strongest = {likeness, shift / 20.0};
    }
    return strongest;
}

}  // namespace Listen
