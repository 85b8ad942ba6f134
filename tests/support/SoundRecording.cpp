/*
 * Appends each mixed block to one buffer and computes levels from it on request. Left and right
 * samples alternate, so a frame is two entries.
 */
#include "support/SoundRecording.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/Audio.h"

namespace {

constexpr float FULL_SCALE = 32768;

}  // namespace

SoundRecording::SoundRecording() {
    Engine::Audio::Mixed.Add(
        this, [this](std::span<const int16_t> mixed) { samples.insert(samples.end(), mixed.begin(), mixed.end()); });
}

float SoundRecording::Rms(Channel channel) const {
    double sum = 0;
    for (size_t i = channel; i < samples.size(); i += 2) sum += double(samples[i]) * samples[i];
    // Half of the samples belong to the channel, hence the factor of 2.
    return samples.empty() ? 0 : float(std::sqrt(sum * 2 / double(samples.size()))) / FULL_SCALE;
}

float SoundRecording::ToneLevel(float hertz) const {
    const double frames = double(samples.size()) / 2;
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto frame = double(i / 2);
        // This window falls to zero at both ends, which limits leakage from tones that do not
        // complete whole periods.
        const double window = 1 - std::cos(2 * std::numbers::pi * frame / frames);
        sum += window * samples[i] * std::polar(1.0, 2 * std::numbers::pi * hertz * frame / Engine::Audio::SAMPLE_RATE);
    }
    // The window averages 1, so a sine of amplitude A in phase on both channels sums to about A
    // times frames.
    return float(std::abs(sum) / frames) / FULL_SCALE;
}

float SoundRecording::Peak() const {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return float(peak) / FULL_SCALE;
}

float SoundRecording::LargestStep() const {
    int step = 0;
    // Two entries back is the previous sample of the same channel.
    for (size_t i = 2; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 2]));
    return float(step) / FULL_SCALE;
}

float SoundRecording::Onset() const {
    const auto first = std::ranges::find_if(samples, [](int sample) { return sample != 0; });
    // For a recording that is silent throughout, this is its whole length.
    return float(first - samples.begin()) / 2 / Engine::Audio::SAMPLE_RATE;
}
