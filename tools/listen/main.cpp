#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Driver.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Bank.h"
#include "listen/Measures.h"

// Plays every sound bank through the app, as a person would, and prints a row of figures for each.

namespace fs = std::filesystem;
using Listen::Stereo;

namespace {

constexpr int FPS = 60;
constexpr float CENTRE_X = 270, CENTRE_Y = 500;

std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// The first toy of each bank, by name.
std::map<std::string, std::string> ToysByBank(const fs::path& triggers) {
    std::map<std::string, std::string> toys;
    std::vector<fs::path> files(fs::directory_iterator(triggers), {});
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const auto recipe = nlohmann::json::parse(Slurp(file), nullptr, false);
        if (recipe.is_object() && recipe.contains("bank")) toys.try_emplace(recipe["bank"], file.stem().string());
    }
    return toys;
}

class Listener {
public:
    Listener(Driver& driver, fs::path folder) : driver(driver), folder(std::move(folder)) {}

    void Do(const std::string& command) {
        const Engine::Json answer = driver.Execute(command);
        if (answer["ok"] == false) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    }
    void Frames(int count) { Do(fmt::format("frames {}", count)); }
    void Finger(const char* what, int id, float x, float y) { Do(fmt::format("{} {} {:.1f} {:.1f}", what, id, x, y)); }

    /// All that was mixed since the last take.
    Stereo Take(const std::string& name) {
        const fs::path file = folder / (name + ".wav");
        Do("sound " + file.string());
        return Listen::ReadWave(Slurp(file));
    }

    Stereo Taps(const std::string& name) {
        for (int tap = 0; tap < 8; ++tap) {
            Finger("down", 0, CENTRE_X - 150 + 40 * float(tap), CENTRE_Y - 120 + 35 * float(tap % 4));
            Frames(4);
            Do("up 0");
            Frames(FPS / 2 - 4);
        }
        Frames(FPS / 2);
        return Take(name + "-tap");
    }

    /// Fingers go round in circles of `radius`, half a turn a second, each from its own place.
    Stereo Circles(const std::string& name, const std::vector<glm::vec2>& centres, float radius, float seconds) {
        const auto at = [&](const glm::vec2& centre, int frame, size_t finger) {
            const float angle = std::numbers::pi_v<float> * float(frame) / FPS + float(finger);
            return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
        };
        for (size_t finger = 0; finger < centres.size(); ++finger) {
            const glm::vec2 place = at(centres[finger], 0, finger);
            Finger("down", int(finger), place.x, place.y);
        }
        for (int frame = 1; frame < int(seconds * FPS); ++frame) {
            for (size_t finger = 0; finger < centres.size(); ++finger) {
                const glm::vec2 place = at(centres[finger], frame, finger);
                Finger("move", int(finger), place.x, place.y);
            }
            Frames(1);
        }
        for (size_t finger = 0; finger < centres.size(); ++finger) Do(fmt::format("up {}", finger));
        Frames(FPS / 2);
        return Take(name);
    }

    Stereo FastSwipes(const std::string& name) {
        constexpr int STEPS = 5;
        for (int swipe = 0; swipe < 6; ++swipe) {
            const float y = CENTRE_Y - 150 + 50 * float(swipe);
            const float from = swipe % 2 == 0 ? 60 : 480, to = 540 - from;
            Finger("down", 0, from, y);
            for (int step = 1; step <= STEPS; ++step) {
                Frames(1);
                Finger("move", 0, std::lerp(from, to, float(step) / STEPS), y + 10 * float(step));
            }
            Frames(1);
            Do("up 0");
            Frames(FPS / 2);
        }
        Frames(FPS / 2);
        return Take(name + "-fast_swipe");
    }

    Stereo AutoPlay(const std::string& name, float seconds) {
        Do("tap AutoPlayButton");
        Take(name + "-before_auto_play");
        Frames(int(seconds * FPS));
        const Stereo sound = Take(name + "-auto_play");
        Do("tap AutoPlayButton");
        Frames(FPS / 2);
        Take(name + "-after_auto_play");
        return sound;
    }

private:
    Driver& driver;
    fs::path folder;
};

struct Row {
    std::string bank, toy;
    double slow = 0, tap = 0, fast = 0, peak = 0, crowdPeak = 0, centroid = 0, seam = 0;
    Listen::Onset onset;
    std::string onsetIn;
    Listen::Repeat repeat;
};

/// The loops' worst seam, from the bank file that the app loads.
double WorstSeam(const fs::path& assets, const std::string& bank) {
    std::vector<fs::path> places{assets / "assets" / "Bundles" / (bank + ".vidnet3d")};
    if (fs::exists(assets / "cloud" / "ANDROID")) {
        for (const auto& version : fs::directory_iterator(assets / "cloud" / "ANDROID"))
            places.push_back(version.path() / (bank + ".vidnet3d"));
    }
    for (const fs::path& place : places) {
        if (!fs::exists(place)) continue;
        const auto bundle = Engine::Bundle::Open(place.string());
        if (!bundle) continue;
        const auto asset = (*bundle)->Load<Engine::TextAsset>(bank);
        if (!asset) continue;
        auto parsed = Engine::Audio::Bank::Parse(asset->bytes);
        if (!parsed) continue;
        (*parsed)->DecodeAll();
        double worst = 0;
        for (const auto& event : (*parsed)->events) {
            if (!event.loop) continue;
            for (const Engine::Audio::Clip* clip : event.variants) {
                std::vector<float> samples(clip->samples.begin(), clip->samples.end());
                for (float& sample : samples) sample /= 32768;
                worst = std::max(worst, Listen::SeamJump(samples));
            }
        }
        return worst;
    }
    return NAN;
}

Row Measure(Listener& listener, const fs::path& build, const std::string& bank, const std::string& toy) {
    Row row{bank, toy};
    listener.Do("play " + toy);
    listener.Frames(FPS / 2);
    listener.Take(bank + "-opening");

    const Stereo taps = listener.Taps(bank);
    const Stereo slow = listener.Circles(bank + "-slow_swipe", {{CENTRE_X, CENTRE_Y}}, 120, 6);
    const Stereo fast = listener.FastSwipes(bank);
    const Stereo autoPlay = listener.AutoPlay(bank, 31);
    std::vector<glm::vec2> crowd;
    for (int finger = 0; finger < 21; ++finger)
        crowd.push_back({90 + 90 * float(finger % 5), CENTRE_Y - 240 + 110 * float(finger / 5)});
    const Stereo all = listener.Circles(bank + "-21_fingers", crowd, 30, 3);

    row.tap = Listen::Loudness(taps);
    row.slow = Listen::Loudness(slow);
    row.fast = Listen::Loudness(fast);
    row.peak = std::max({Listen::Peak(taps), Listen::Peak(slow), Listen::Peak(fast), Listen::Peak(autoPlay)});
    row.crowdPeak = Listen::Peak(all);
    row.centroid = Listen::Centroid(slow.Mono());
    for (const auto& [name, sound] : {std::pair{"tap", &taps}, {"slow", &slow}, {"fast", &fast}, {"auto", &autoPlay}}) {
        const Listen::Onset onset = Listen::SteepestOnset(sound->Mono());
        if (onset.steepness > row.onset.steepness) row.onset = onset, row.onsetIn = name;
    }
    row.repeat = Listen::SelfSimilarity(autoPlay.Mono());
    row.seam = WorstSeam(build, bank);
    return row;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? NAN : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> only;
    fs::path folder = fs::temp_directory_path() / "velmora-listen";
    CLI::App options(
        "Plays every sound bank through the app and prints its loudness, peaks, brightness, onsets, "
        "loop seams and how soon its auto-play repeats.");
    options.add_option("bank", only, "Only these banks");
    options.add_option("--recordings", folder, "Where the recordings are kept")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
    const auto toys = ToysByBank(fs::path(VELMORA_SOURCE_DIR) / "data" / "triggers");
    fs::create_directories(folder);

    auto driver = Driver::Start(Velmora::Options{});
    if (!driver) {
        fmt::print(stderr, "velmora-listen: {}\n", driver.Error());
        return 1;
    }
    Listener listener(**driver, folder);
    listener.Do("draw off");

    std::vector<Row> rows;
    fmt::print(
        "| bank | toy | slow LUFS | tap LUFS | fast LUFS | peak dBFS | 21 fingers dBFS | centroid Hz | onset "
        "| loop seam | auto-play repeat |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [bank, toy] : toys) {
        if (!only.empty() && std::ranges::find(only, bank) == only.end()) continue;
        try {
            const Row row = Measure(listener, build, bank, toy);
            rows.push_back(row);
            fmt::print(
                "| {} | {} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.0f} | {:.0f} ({} {:.2f} s) | {:.1f} | "
                "{:.2f} at {:.1f} s |\n",
                row.bank, row.toy, row.slow, row.tap, row.fast, row.peak, row.crowdPeak, row.centroid,
                row.onset.steepness, row.onsetIn, row.onset.seconds, row.seam, row.repeat.likeness, row.repeat.seconds);
        } catch (const std::exception& error) {
            fmt::print("| {} | {} | {} |\n", bank, toy, error.what());
        }
        std::fflush(stdout);
    }

    std::vector<double> slow, tap, fast;
    for (const Row& row : rows) slow.push_back(row.slow), tap.push_back(row.tap), fast.push_back(row.fast);
    const double median = Median(slow);
    const auto within = std::ranges::count_if(slow, [&](double lufs) { return std::abs(lufs - median) <= 3; });
    fmt::print("\nMedians: slow strokes {:.1f} LUFS ({} of {} banks within 3 dB), taps {:.1f}, fast swipes {:.1f}.\n",
               median, within, slow.size(), Median(tap), Median(fast));
    fmt::print("Recordings: {}\n", folder.string());
    return 0;
}
