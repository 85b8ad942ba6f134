#include "bake/sound/Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <ranges>
#include <stdexcept>
#include <tuple>

#include "bake/sound/Signal.h"

extern char** environ;

namespace Bake::Sound {
namespace {

/// The synthesizer runs afresh for each utterance: within one run it carries its voice's flutter on from one
/// utterance to the next, so what it said would depend on the order in which the jobs came to it.
std::string Synthesize(const std::string& words, const std::string& voice, int wordsPerMinute) {
    const std::string speed = std::to_string(wordsPerMinute);
    // A level, low pitch: it is whispered away in any case, and a low one leaves the mouth's shape easiest to read.
    std::vector<std::string> arguments{"espeak-ng", "-v", voice, "-s",       speed, "-p",
                                       "0",         "-a", "100", "--stdout", words};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("it cannot be started");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string heard;
    if (started == 0) {
        std::array<char, 1 << 16> chunk;
        for (ssize_t size; (size = read(ends[0], chunk.data(), chunk.size())) != 0;) {
            if (size > 0)
                heard.append(chunk.data(), size_t(size));
            else if (errno != EINTR)
                break;
        }
    }
    close(ends[0]);
    int status = 0;
    if (started != 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("it is not installed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || heard.size() <= 44)
        throw std::runtime_error("it could not say \"" + words + "\" in the voice " + voice);
    return heard;
}

/// A little-endian number in a file.
uint32_t Read(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + size_t(i)]);
    return value;
}

/// The samples of a mono, 16-bit WAV file, without the quiet before the first sound and after the last but for a few
/// milliseconds of each.
Speech Trimmed(const std::string& wav) {
    constexpr size_t RATE_AT = 24;
    constexpr size_t DATA_AT = 44;
    constexpr int QUIET = 120;
    Speech speech{.rate = int(Read(wav, RATE_AT, 4))};
    std::vector<int> samples;
    for (size_t at = DATA_AT; at + 1 < wav.size(); at += 2) samples.push_back(int16_t(Read(wav, at, 2)));
    const auto loud = [](int sample) { return std::abs(sample) > QUIET; };
    const auto first = std::ranges::find_if(samples, loud) - samples.begin();
    const auto last = samples.rend() - std::ranges::find_if(samples | std::views::reverse, loud);
    if (first >= last || speech.rate <= 0) return speech;
    const int keep = speech.rate / 200;
    for (auto i = std::max<ptrdiff_t>(first - keep, 0); i < std::min<ptrdiff_t>(last + keep, ptrdiff_t(samples.size()));
         ++i)
        speech.samples.push_back(float(samples[size_t(i)]) / 32768);
    return speech;
}

}  // namespace

const Speech& Say(const std::string& words, const std::string& voice, int wordsPerMinute) {
    static std::mutex guard;
    static std::map<std::tuple<std::string, std::string, int>, Speech> said;
    const auto key = std::tuple(words, voice, wordsPerMinute);
    {
        const std::lock_guard lock(guard);
        if (const auto found = said.find(key); found != said.end()) return found->second;
    }
    Speech speech = Trimmed(Synthesize(words, voice, wordsPerMinute));
    const std::lock_guard lock(guard);
    return said.try_emplace(key, std::move(speech)).first->second;
}

namespace {

constexpr int ORDER = 18;
/// Blurs the measure in frequency by about this much, so that it follows the mouth and not the voice's harmonics.
constexpr double SMOOTHING_HERTZ = 90;
using Reflections = std::array<float, ORDER + 1>;  ///< From 1; the first is unused.

/// The shape of one stretch of speech: how each stage of a lattice reflects, and how loud its source is.
struct Frame {
    Reflections reflections{};
    float gain = 0;
};

/// Linear prediction over one windowed stretch, by the autocorrelation method.
Frame Measure(const std::vector<float>& windowed, float windowPower, int rate) {
    std::array<double, ORDER + 1> correlation{};
    for (int lag = 0; lag <= ORDER; ++lag) {
        for (size_t i = size_t(lag); i < windowed.size(); ++i)
            correlation[lag] += double(windowed[i]) * windowed[i - lag];
    }
    for (int lag = 1; lag <= ORDER; ++lag)
        correlation[lag] *= std::exp(-2 * std::pow(std::numbers::pi * SMOOTHING_HERTZ * lag / rate, 2));
    Frame frame;
    if (correlation[0] < 1e-9) return frame;
    correlation[0] *= 1.0001;  // A breath of white noise keeps the recursion well away from the edge of stability.
    std::array<double, ORDER + 1> predictor{1};
    double error = correlation[0];
    for (int order = 1; order <= ORDER; ++order) {
        double sum = correlation[order];
        for (int j = 1; j < order; ++j) sum += predictor[j] * correlation[order - j];
        const double reflection = -sum / error;
        std::array<double, ORDER + 1> next = predictor;
        for (int j = 1; j < order; ++j) next[j] = predictor[j] + reflection * predictor[order - j];
        next[order] = reflection;
        predictor = next;
        error *= 1 - reflection * reflection;
        frame.reflections[order] = float(reflection);
    }
    frame.gain = float(std::sqrt(std::max(error, 0.0) / windowPower));
    return frame;
}

/// Catmull-Rom between the four samples around `at`.
float Between(const std::vector<float>& samples, double at) {
    const auto index = ptrdiff_t(std::floor(at));
    const float t = float(at - double(index));
    const auto sample = [&](ptrdiff_t i) {
        return i >= 0 && i < ptrdiff_t(samples.size()) ? samples[size_t(i)] : 0.0f;
    };
    const float a = sample(index - 1), b = sample(index), c = sample(index + 1), d = sample(index + 2);
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

std::vector<float> Whispered(const Speech& speech, float tract, Dice& dice) {
    constexpr float EMPHASIS = 0.94f;  // Measures the mouth without the voice's downward tilt.
    constexpr float WARMTH = 0.55f;    // Gives a little of that tilt back, as breath has some.
    const int hop = speech.rate / 200;
    const int width = speech.rate / 40;
    const auto& spoken = speech.samples;

    std::vector<float> window(static_cast<size_t>(width));
    float windowPower = 0;
    for (int i = 0; i < width; ++i) {
        window[size_t(i)] = 0.5f - 0.5f * std::cos(TAU * (float(i) + 0.5f) / float(width));
        windowPower += window[size_t(i)] * window[size_t(i)];
    }
    std::vector<Frame> frames;
    std::vector<float> windowed(static_cast<size_t>(width));
    for (int centre = 0; centre < int(spoken.size()) + hop; centre += hop) {
        for (int i = 0; i < width; ++i) {
            const int at = centre - width / 2 + i;
            const auto sample = [&](int j) { return j >= 0 && j < int(spoken.size()) ? spoken[size_t(j)] : 0.0f; };
            windowed[size_t(i)] = window[size_t(i)] * (sample(at) - EMPHASIS * sample(at - 1));
        }
        frames.push_back(Measure(windowed, windowPower, speech.rate));
    }

    // The lattice runs as if at a rate that the tract's length scales, and is then heard at `RATE`.
    const double rate = double(speech.rate) / double(tract);
    const auto length = size_t(double(spoken.size()) / double(speech.rate) * rate);
    std::vector<float> breath(length);
    std::array<float, ORDER + 1> backward{};
    float warm = 0;
    for (size_t n = 0; n < length; ++n) {
        const double place = double(n) / rate * speech.rate / hop;
        const size_t before = std::min(size_t(place), frames.size() - 1);
        const size_t after = std::min(before + 1, frames.size() - 1);
        const float share = float(place - double(before));
        const Frame& a = frames[before];
        const Frame& b = frames[after];
        float forward = std::lerp(a.gain, b.gain, share) * dice.Noise() * std::numbers::sqrt3_v<float>;
        for (int m = ORDER; m >= 1; --m) {
            const float reflection = std::lerp(a.reflections[m], b.reflections[m], share);
            forward -= reflection * backward[m - 1];
            backward[m] = backward[m - 1] + reflection * forward;
        }
        backward[0] = forward;
        breath[n] = warm = forward + WARMTH * warm;
    }

    // Above half that rate, all there is comes from the interpolation.
    std::array<Filter, 2> images{Filter(float(rate) * 0.45f, 0.7f), Filter(float(rate) * 0.45f, 0.7f)};
    std::vector<float> heard(size_t(double(length) / rate * RATE));
    for (size_t i = 0; i < heard.size(); ++i)
        heard[i] = images[1].Low(images[0].Low(Between(breath, double(i) * rate / RATE)));
    return heard;
}

}  // namespace Bake::Sound
