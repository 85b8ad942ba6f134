/*
 * Plays one toy for each sound bank through the driver and prints a table of what was heard.
 * `Play` makes a fixed series of gestures through `Listener`, each ending in a recording, or
 * `Recorded` loads those of an earlier run; `Measure` turns them into a `Row` and adds figures
 * from the bank file. `main` then compares the rows with one another and, for whisper banks,
 * renders words anew and has a recogniser hear them. The driver's tape is shared by all gestures,
 * so each has to take its sound before the next begins.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>

#include "bake/sound/Clip.h"
#include "bake/sound/Speech.h"
#include "drive/Driver.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Bank.h"
#include "listen/Measures.h"

// Plays every sound bank through the app, as a person would, and prints a row of figures for each.

namespace fs = std::filesystem;
using Listen::Stereo;

namespace {

// Turns seconds into the counts that the `frames` command gets: half a second is 30.
constexpr int FPS = 60;
constexpr float CENTRE_X = 270, CENTRE_Y = 500;

// A file that cannot be opened gives an empty string, not an error.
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
    // Directories are listed in no set order. Sorting makes the first toy of a bank the same on
    // every run, and `try_emplace` keeps that first one.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        // Parsing without exceptions: a file that is not JSON gives a discarded value, which is no
        // object, and is passed over.
        const auto recipe = nlohmann::json::parse(Slurp(file), nullptr, false);
        if (recipe.is_object() && recipe.contains("bank")) toys.try_emplace(recipe["bank"], file.stem().string());
    }
    return toys;
}

// Turns gestures into driver commands and collects the sound of each. It keeps a reference to the
// driver, which has to outlive it.
class Listener {
public:
    Listener(Driver& driver, fs::path folder) : driver(driver), folder(std::move(folder)) {}

    void Do(const std::string& command) {
        const Engine::Json answer = driver.Execute(command);
        // Each command of a gesture comes through here, so a refused one ends the whole bank;
        // `main` catches the exception and goes on to the next.
        if (answer["ok"] == false) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    }
    void Frames(int count) { Do(fmt::format("frames {}", count)); }
    void Finger(const char* what, int id, float x, float y) { Do(fmt::format("{} {} {:.1f} {:.1f}", what, id, x, y)); }

    /// All that was mixed since the last take.
    Stereo Take(const std::string& name) {
        // The `sound` command also empties the tape. The file stays in the folder, where
        // `Recorded` can find it on a later run.
        const fs::path file = folder / (name + ".wav");
        Do("sound " + file.string());
        return Listen::ReadWave(Slurp(file));
    }

    // Eight taps, one every half second: the finger is down for 4 frames and up for 26. The places
    // run from x 120 to 400 and over four heights, so the taps do not all strike one spot. The
    // last half second lets the sound die away.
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
            // Half a turn is pi radians, spread over 60 frames. Adding the finger's number, as
            // radians, keeps the fingers from moving in step.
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
            // Time advances only once all the fingers have moved, so they move within the same
            // frame.
            Frames(1);
        }
        for (size_t finger = 0; finger < centres.size(); ++finger) Do(fmt::format("up {}", finger));
        // The release is part of the recording; `Measure` takes this half second off the long
        // stroke again.
        Frames(FPS / 2);
        return Take(name);
    }

    // Six swipes, each 50 pixels below the last, left to right and back in turn: 60 to 480, then
    // 480 to 60. Each crosses 420 pixels in 5 frames, or 84 a frame, and is followed by a pause.
    Stereo FastSwipes(const std::string& name) {
        constexpr int STEPS = 5;
        for (int swipe = 0; swipe < 6; ++swipe) {
            const float y = CENTRE_Y - 150 + 50 * float(swipe);
            const float from = swipe % 2 == 0 ? 60 : 480, to = 540 - from;
            Finger("down", 0, from, y);
            for (int step = 1; step <= STEPS; ++step) {
                // A frame passes before each move, so the steps reach the app one by one and not
                // all at once.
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

    /// To and fro across the screen without a pause, for `seconds`.
    Stereo Swiping(const std::string& name, float seconds) {
        constexpr int STEPS = 5;
        Finger("down", 0, 60, CENTRE_Y);
        for (int frame = 1; frame < int(seconds * FPS); ++frame) {
            const int step = frame % (2 * STEPS);
            // A triangle wave over 10 frames: 0, 0.2 and so on up to 1 at step 5, then down again.
            // The finger turns round without lifting, with twelve crossings a second.
            const float share = float(step < STEPS ? step : 2 * STEPS - step) / STEPS;
            Finger("move", 0, std::lerp(60.0f, 480.0f, share), CENTRE_Y + 40 * std::sin(float(frame) / 7));
            Frames(1);
        }
        Do("up 0");
        Frames(FPS / 2);
        return Take(name + "-swiping");
    }

    Stereo AutoPlay(const std::string& name, float seconds) {
        Do("tap AutoPlayButton");
        // Takes the sound of the tap and whatever was left on the tape, so that the recording
        // proper starts with the auto-play.
        Take(name + "-before_auto_play");
        Frames(int(seconds * FPS));
        const Stereo sound = Take(name + "-auto_play");
        Do("tap AutoPlayButton");
        Frames(FPS / 2);
        // Empties the tape again, so that the end of the auto-play does not run into the next
        // gesture.
        Take(name + "-after_auto_play");
        return sound;
    }

private:
    Driver& driver;
    fs::path folder;
};

// The figures for one bank, printed as one row of the table. Fields keep their zeros when there
// was nothing to measure them from.
struct Row {
    std::string bank, toy;
    double slow = 0, tap = 0, fast = 0, swiping = 0, peak = 0, crowdPeak = 0, centroid = 0;
    Listen::Onset onset;
    std::string onsetIn;
    // The two by chance come from the same search with the earlier stretch reversed; a likeness
    // means something only as far as it exceeds them.
    Listen::Match repeat, period, repeatByChance, periodByChance;
    double glare = 0;
    Listen::Line line;
    Listen::Crowd crowd;
    std::vector<double> shape;
    // The worst value over the bank's loops for each figure, so the three may come from different
    // loops. `bursts` counts the loops whose burst is over 3.
    struct {
        double seam = 0, burst = 0, step = 0;
        int bursts = 0, loops = 0;
    } wraps;
    // One short peak for each variant, in dBFS.
    std::vector<double> pops, presses;
};

/// The bank file that the app loads, with every clip decoded.
std::unique_ptr<Engine::Audio::Bank> OpenBank(const fs::path& assets, const std::string& bank) {
    // Places are tried in this order, and the first whose bundle opens, loads and parses wins. A
    // failure at one step only moves on to the next place, and null comes back when none is left.
    std::vector<fs::path> places{assets / "assets" / "Bundles" / (bank + ".vidnet3d")};
    // Iterating over a folder that does not exist would throw.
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
        return std::move(*parsed);
    }
    return nullptr;
}

std::vector<float> SamplesOf(const Engine::Audio::Clip& clip) {
    std::vector<float> samples(clip.samples.begin(), clip.samples.end());
    // The scale of `Listen::ReadWave`, so that figures from clips and from recordings compare.
    for (float& sample : samples) sample /= 32768;
    return samples;
}

/// The loops' seams, and the pop's and the press's short peaks, from the bank file.
void MeasureBankFile(const fs::path& assets, Row& row) {
    const auto bank = OpenBank(assets, row.bank);
    // Without a bank file the row keeps its zeros and empty lists, and the recordings still count.
    if (!bank) return;
    for (const auto& event : bank->events) {
        // The part after the last slash: "event:/x/pop" gives "pop". With no slash, `rfind` gives
        // `npos`, adding 1 wraps to 0, and the whole path is kept.
        const std::string_view kind = std::string_view(event.path).substr(event.path.rfind('/') + 1);
        for (const Engine::Audio::Clip* clip : event.variants) {
            const std::vector<float> samples = SamplesOf(*clip);
            if (kind == "pop") row.pops.push_back(Listen::ShortPeak(samples));
            if (kind == "tap" || kind == "up") row.presses.push_back(Listen::ShortPeak(samples));
            if (!event.loop) continue;
            const Listen::Wrap wrap = Listen::WrapOf(samples);
            row.wraps.seam = std::max(row.wraps.seam, Listen::SeamJump(samples));
            row.wraps.burst = std::max(row.wraps.burst, wrap.burst);
            // Compared by size but stored with its sign, so the table shows whether the level
            // rises or falls.
            if (std::abs(wrap.step) > std::abs(row.wraps.step)) row.wraps.step = wrap.step;
            row.wraps.bursts += wrap.burst > 3;
            ++row.wraps.loops;
        }
    }
}

// `Measure` looks for repeats up to 120 s apart in the auto-play and 30 s apart in the stroke.
// Shorter times leave the longer shifts untried, and an auto-play under 21 s gives no repeat at
// all.
struct Plan {
    float autoPlaySeconds = 600;
    float strokeSeconds = 40;
};

std::vector<float> Between(const Stereo& sound, double from, double to) {
    const std::vector<float> mono = sound.Mono();
    // Clamped first to the sound and then to `first`, so a range past the end gives fewer samples
    // or none, never an inverted range.
    const auto first = size_t(std::clamp(from * 48000, 0.0, double(mono.size())));
    const auto last = size_t(std::clamp(to * 48000, double(first), double(mono.size())));
    return {mono.begin() + ptrdiff_t(first), mono.begin() + ptrdiff_t(last)};
}

/// What each gesture sounded like, by the name of its recording.
using Takes = std::map<std::string, Stereo>;

// The gestures in a fixed order. Each key is also the end of the recording's file name, after the
// bank and a hyphen, and `Recorded` builds its names from the same list; a change to one has to be
// made in both.
Takes Play(Listener& listener, const std::string& bank, const std::string& toy, const Plan& plan) {
    listener.Do("play " + toy);
    listener.Frames(FPS / 2);
    // Clears the sound of the toy opening off the tape, or it would count towards the taps.
    listener.Take(bank + "-opening");
    Takes takes;
    takes["tap"] = listener.Taps(bank);
    takes["slow_swipe"] = listener.Circles(bank + "-slow_swipe", {{CENTRE_X, CENTRE_Y}}, 120, 6);
    takes["fast_swipe"] = listener.FastSwipes(bank);
    takes["swiping"] = listener.Swiping(bank, 4);
    takes["long_stroke"] = listener.Circles(bank + "-long_stroke", {{CENTRE_X, CENTRE_Y}}, 120, plan.strokeSeconds);
    takes["auto_play"] = listener.AutoPlay(bank, plan.autoPlaySeconds);
    std::vector<glm::vec2> crowd;
    // Rows of five from x 90 to 450, 110 pixels apart, with the last finger alone in a fifth row.
    for (int finger = 0; finger < 21; ++finger)
        crowd.push_back({90 + 90 * float(finger % 5), CENTRE_Y - 240 + 110 * float(finger / 5)});
    takes["21_fingers"] = listener.Circles(bank + "-21_fingers", crowd, 30, 5);
    return takes;
}

/// The recordings that an earlier run kept, to measure them again.
Takes Recorded(const fs::path& folder, const std::string& bank) {
    Takes takes;
    for (const char* name : {"tap", "slow_swipe", "fast_swipe", "swiping", "long_stroke", "auto_play", "21_fingers"}) {
        const fs::path file = folder / fmt::format("{}-{}.wav", bank, name);
        // Ends this bank alone: `main` prints the message in place of its row.
        if (!fs::exists(file)) throw std::runtime_error("no recording " + file.string());
        takes[name] = Listen::ReadWave(Slurp(file));
    }
    return takes;
}

// Fills a row from the recordings and the bank file. `takes` is not const because `operator[]`
// would add an empty sound for a missing key; references into a map stay valid through that.
Row Measure(Takes& takes, const fs::path& build, const std::string& bank, const std::string& toy) {
    Row row{bank, toy};
    const Stereo &taps = takes["tap"], &slow = takes["slow_swipe"], &fast = takes["fast_swipe"];
    const Stereo &stroke = takes["long_stroke"], &autoPlay = takes["auto_play"], &all = takes["21_fingers"];
    row.tap = Listen::Loudness(taps);
    row.slow = Listen::Loudness(slow);
    row.fast = Listen::Loudness(fast);
    // The crowd of fingers has a peak of its own below, as it is by far the heaviest load.
    row.peak = std::max({Listen::Peak(taps), Listen::Peak(slow), Listen::Peak(fast), Listen::Peak(autoPlay)});
    row.crowdPeak = Listen::Peak(all);
    row.centroid = Listen::Centroid(slow.Mono());
    // Keeps the steepest onset of these four and the name of its gesture, which the table prints
    // with the time.
    for (const auto& [name, sound] : {std::pair{"tap", &taps}, {"slow", &slow}, {"fast", &fast}, {"auto", &autoPlay}}) {
        const Listen::Onset onset = Listen::SteepestOnset(sound->Mono());
        if (onset.steepness > row.onset.steepness) row.onset = onset, row.onsetIn = name;
    }
    row.swiping = Listen::Loudness(takes["swiping"]);
    // A stroke of 40 s is recorded with half a second of release. Cutting that off, and the first
    // second below, leaves only the steady stroking.
    const double strokeSeconds = double(stroke.Length()) / 48000 - 0.5;  // Less the release.
    const std::vector<float> stroking = Between(stroke, 1, strokeSeconds);
    const std::vector<float> playing = autoPlay.Mono();
    // Stretches of 10 s, sought 10 to 120 s earlier. The stroke is searched from 1 s, since a
    // short loop under it would come round much sooner.
    row.repeat = Listen::StrongestMatch(playing, 10, {10, 120});
    row.period = Listen::StrongestMatch(stroking, 10, {1, 30});
    row.repeatByChance = Listen::StrongestMatch(playing, 10, {10, 120}, true);
    row.periodByChance = Listen::StrongestMatch(stroking, 10, {1, 30}, true);
    // The higher share of the two, taken from the stroke and from the first two minutes of
    // auto-play at most.
    row.glare =
        std::max(Listen::BandShare(stroking, {2000, 5000}), Listen::BandShare(Between(autoPlay, 1, 121), {2000, 5000}));
    row.line = Listen::SteadiestLine(stroking);
    row.shape = Listen::MeanLogMel(stroking);
    row.crowd = Listen::CrowdOf(Between(all, 1.5, 5));  // Once the leveller has risen again after the 21 taps.
    MeasureBankFile(build, row);
    return row;
}

/// A whisper bank's one-shot words: how many come out whole, and how much of them a recogniser hears on a closed
/// vocabulary, against the synthesizer's plain voice of the same words.
struct Words {
    std::string bank;
    // `count` is the number of entries in the voice's word list, `whole` those of which each clip
    // was long enough, and `known` those that the recogniser's dictionary covers.
    int whole = 0, count = 0, known = 0;
    // Shares of words heard right. They stay NaN, and are printed so, when nothing could be
    // recognised.
    double plain = NAN, whispered = NAN;
};

// Gives what the command writes to standard output. Its exit status is dropped, so a command that
// fails looks like one that printed nothing.
std::string Run(const std::string& command) {
    std::string heard;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk;
        for (size_t size; (size = fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) heard.append(chunk.data(), size);
        pclose(pipe);
    }
    return heard;
}

// For the shell, so that a path with spaces stays one argument. The path itself must hold no
// single quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

/// Mono 16-bit, with a third of a second of silence at each end for the recogniser to find the word in.
void WriteWave(const fs::path& file, std::span<const float> samples, int rate) {
    std::vector<int16_t> pcm(size_t(rate) / 3);
    // Converting a float beyond the range of 16 bits is undefined, so the sample is clamped first.
    for (const float sample : samples) pcm.push_back(int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767));
    pcm.resize(pcm.size() + size_t(rate) / 3);
    const auto word = [](uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
        return bytes;
    };
    // Two bytes a sample. The size after "RIFF" counts all that follows it, which is the data and
    // 36 bytes of the 44-byte header.
    const uint32_t data = uint32_t(pcm.size() * 2);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF" << word(36 + data, 4) << "WAVEfmt " << word(16, 4) << word(1, 2) << word(1, 2) << word(rate, 4)
        << word(rate * 2, 4) << word(2, 2) << word(16, 2) << "data" << word(data, 4);
    out.write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(data));
}

// Lower-case words of letters and apostrophes; all else separates them, so "Don't stop!" gives
// "don't" and "stop". What was said and what was heard both pass through here, so case and
// punctuation never count as errors.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::string token;
    // The added space ends the last word, which would otherwise never be stored.
    for (const char letter : text + " ") {
        // `isalpha` is undefined for negative values, which a plain `char` can have.
        if (std::isalpha(uint8_t(letter)) || letter == '\'') {
            token += char(std::tolower(uint8_t(letter)));
        } else if (!token.empty()) {
            tokens.push_back(std::exchange(token, {}));
        }
    }
    return tokens;
}

/// Word errors: substitutions, deletions and insertions.
int Errors(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    // Edit distance in a single row: after round `i`, `row[j]` is the cost of turning the first
    // `i` words said into the first `j` heard. It starts as 0, 1, 2 and so on, since from nothing
    // each word is an insertion.
    std::vector<int> row(heard.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= said.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= heard.size(); ++j) {
            // The old value has to be saved before it is overwritten, as the next column needs it
            // as its diagonal. "good night" heard as "good light" costs 1, and heard as nothing 2.
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (said[i - 1] == heard[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[heard.size()];
}

class Recogniser {
public:
    static constexpr const char* MODEL = "/usr/share/pocketsphinx/model/en-us";

    static bool IsInstalled() {
        // Both the dictionary and the program are needed. `command -v` prints nothing for a
        // program that is not found.
        return fs::exists(fs::path(MODEL) / "cmudict-en-us.dict") && !Run("command -v pocketsphinx_continuous").empty();
    }

    Recogniser(fs::path folder) : folder(std::move(folder)) {
        // The word is the part of a line before the first space. Without the dictionary the set
        // stays empty, so the object can be built even where nothing is installed.
        std::ifstream dictionary(fs::path(MODEL) / "cmudict-en-us.dict");
        for (std::string line; std::getline(dictionary, line);) known.insert(line.substr(0, line.find(' ')));
    }

    bool Knows(const std::string& words) const {
        return std::ranges::all_of(Tokens(words), [&](const std::string& word) { return known.contains(word); });
    }

    /// What it hears in `samples`, choosing among `vocabulary` alone.
    std::string Hear(std::span<const float> samples, int rate, const std::vector<std::string>& vocabulary) {
        // The same three files are written over on each call, so two calls must not run at once in
        // one folder.
        const fs::path wave = folder / "heard.wav", resampled = folder / "heard16.wav", grammar = folder / "words.gram";
        WriteWave(wave, samples, rate);
        // The recogniser works at 16 kHz by default, while the samples come at the rate of the
        // voice or at 48 kHz.
        Run(fmt::format("sox {} -r 16000 {} 2>/dev/null", Quoted(wave), Quoted(resampled)));
        // The stream is a temporary, so the grammar is flushed and closed at the end of this
        // statement, before the recogniser reads it.
        std::ofstream(grammar) << "#JSGF V1.0;\ngrammar words;\npublic <said> = "
                               << fmt::format("{}", fmt::join(vocabulary, " | ")) << ";\n";
        return Run(
            fmt::format("pocketsphinx_continuous -infile {} -jsgf {} -hmm {}/en-us -dict {}/cmudict-en-us.dict "
                        "-logfn /dev/null 2>/dev/null",
                        Quoted(resampled), Quoted(grammar), MODEL, MODEL));
    }

private:
    fs::path folder;
    std::set<std::string> known;
};

/// Whispers of each word in each one-shot, each drawn afresh: with one, a single word heard wrong moved a bank's
/// accuracy by a fifteenth.
constexpr int WORD_VARIANTS = 8;

/// Each word of the bank's whisper, in each one-shot, as the baker makes it.
Words ListenToWords(const std::string& bank, const fs::path& folder, Recogniser* recogniser) {
    using Kind = Bake::Sound::Gesture::Kind;
    Words result{bank};
    const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
    const auto recipe = nlohmann::json::parse(Slurp(data / "sounds" / (bank + ".json")));
    const auto voice =
        std::ranges::find(recipe["voices"], "whisper", [](const auto& voice) { return voice.value("voice", ""); });
    // A bank without a whisper has no words to hear and gives counts of zero.
    if (voice == recipe["voices"].end()) return result;
    const std::string speaker = voice->value("speaker", "en+f2");
    const int pace = int(150 * voice->value("pace", 1.0f));
    std::vector<std::string> vocabulary;
    for (const char* source : {"words", "phrases", "patter"}) {
        for (const std::string words : voice->value(source, nlohmann::json::array())) {
            // Words, phrases and patter together make the choice, so a word can be mistaken for
            // anything else the voice says. Entries with a word outside the dictionary are left
            // out.
            if (recogniser && recogniser->Knows(words))
                vocabulary.push_back(fmt::format("{}", fmt::join(Tokens(words), " ")));
        }
    }
    const fs::path own = folder / "words";
    fs::create_directories(own / "sounds");
    int plainRight = 0, whisperedRight = 0, said = 0;
    for (const std::string words : (*voice)["words"]) {
        const Bake::Sound::Speech& plain = Bake::Sound::Say(words, speaker, pace);
        // The plain voice sets how long the word has to last in each clip.
        const double length = Listen::Span(plain.samples, plain.rate);
        // A copy of the recipe in which the whisper has this one entry as its word list, so a
        // rendered clip has no other to draw from it.
        auto single = recipe;
        for (auto& each : single["voices"]) {
            if (each.value("voice", "") == "whisper") each["words"] = {words};
        }
        std::ofstream(own / "sounds" / "single.json") << single.dump();
        const Bake::Recipe material = Bake::Recipe::Open(own.string(), "sounds/single.json");
        bool whole = true;
        std::vector<std::vector<float>> clips;
        for (const Kind kind : {Kind::Tap, Kind::Up, Kind::FastSwipe}) {
            // The number goes into the event's name, so that each variant has a name of its own.
            for (int variant = 0; variant < WORD_VARIANTS; ++variant) {
                const Bake::Sound::Signal clip =
                    Bake::Sound::RenderClip(material, kind, fmt::format("event:/{}/{}{}", bank, words, variant));
                // The 30 ms allow for three of the 10 ms steps that `Span` counts in. One short
                // clip among the 24, three kinds of eight variants, is enough to make the entry
                // not whole.
                whole &= Listen::Span(clip.samples, 48000) >= length - 0.03;
                clips.push_back(clip.samples);
            }
        }
        result.whole += whole;
        ++result.count;
        // Wholeness needs no recogniser, so it is counted before this point; the shares below
        // cover known entries only.
        if (!recogniser || !recogniser->Knows(words)) continue;
        ++result.known;
        const std::vector<std::string> reference = Tokens(words);
        // Words, not clips: an entry of two words in 24 clips counts 48.
        const int size = int(reference.size() * clips.size());
        said += size;
        // The plain voice is heard once and its errors are counted 24 times, so that both shares
        // have the same divisor. One error in a two-word entry leaves 24 of 48 right. Inserted
        // words are errors too, so a share can fall below zero.
        plainRight += size - int(clips.size()) *
                                 Errors(reference, Tokens(recogniser->Hear(plain.samples, plain.rate, vocabulary)));
        whisperedRight += size;
        for (const auto& clip : clips)
            whisperedRight -= Errors(reference, Tokens(recogniser->Hear(clip, 48000, vocabulary)));
    }
    if (said > 0) result.plain = double(plainRight) / said, result.whispered = double(whisperedRight) / said;
    return result;
}

double Median(std::vector<double> values) {
    // For an even count the upper middle value is taken: 3 of 1, 2, 3, 4. An empty list gives NaN.
    std::ranges::sort(values);
    return values.empty() ? NAN : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> only;
    fs::path folder = fs::temp_directory_path() / "velmora-listen";
    CLI::App options(
        "Plays every sound bank through the app and prints its loudness, peaks, brightness, onsets, loop wraps, how "
        "its auto-play and its stroke repeat, its glare and steady lines, how many fingers sound, how alike the banks "
        "are, and how whole and clear the whispered words are.");
    options.add_option("bank", only, "Only these banks");
    options.add_option("--recordings", folder, "Where the recordings are kept")->capture_default_str();
    Plan plan;
    options.add_option("--auto-play", plan.autoPlaySeconds, "Seconds of auto-play")->capture_default_str();
    options.add_option("--stroke", plan.strokeSeconds, "Seconds of the long slow stroke")->capture_default_str();
    fs::path recorded;
    options.add_option("--recorded", recorded,
                       "Measure the recordings that an earlier run kept in this folder again, instead of playing");
    CLI11_PARSE(options, argc, argv);

    // The link leads to this program, which lies two folders below the build folder; `OpenBank`
    // looks for the bundles from there.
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
        "| bank | toy | slow LUFS | tap LUFS | fast LUFS | swiping over slow LU | peak dBFS | 21 fingers dBFS | "
        "21 fingers pinned, moves dB | centroid Hz | onset | seam | wrap burst (loops over 3) | wrap step dB | "
        "auto-play repeat | stroke period | 2-5 kHz share | steadiest line | pop over press dB |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [bank, toy] : toys) {
        // Without names on the command line, all banks are played.
        if (!only.empty() && std::ranges::find(only, bank) == only.end()) continue;
        try {
            Takes takes = recorded.empty() ? Play(listener, bank, toy, plan) : Recorded(recorded, bank);
            const Row row = Measure(takes, build, bank, toy);
            rows.push_back(row);
            const std::string pop =
                row.pops.empty()
                    ? ""
                    : fmt::format("{:.1f} ({:.1f} to {:.1f} over {:.1f} to {:.1f})",
                                  Median(row.pops) - Median(row.presses), *std::ranges::min_element(row.pops),
                                  *std::ranges::max_element(row.pops), *std::ranges::min_element(row.presses),
                                  *std::ranges::max_element(row.presses));
            fmt::print(
                "| {} | {} | {:.1f} | {:.1f} | {:.1f} | {:+.1f} | {:.1f} | {:.1f} | {:.0f}%, {:.1f} | {:.0f} | {:.0f} "
                "({} {:.2f} s) | "
                "{:.1f} | {:.1f} ({} of {}) | {:+.1f} | {:.2f} at {:.1f} s ({:.0f} s in; chance {:.2f}) | "
                "{:.2f} at {:.1f} s (chance {:.2f}) | {:.0f}% | "
                "{:.0f}% at {:.0f} Hz | {} |\n",
                row.bank, row.toy, row.slow, row.tap, row.fast, row.swiping - row.slow, row.peak, row.crowdPeak,
                100 * row.crowd.pinned, row.crowd.moves, row.centroid, row.onset.steepness, row.onsetIn,
                row.onset.seconds, row.wraps.seam, row.wraps.burst, row.wraps.bursts, row.wraps.loops, row.wraps.step,
                row.repeat.likeness, row.repeat.seconds, row.repeat.at, row.repeatByChance.likeness,
                row.period.likeness, row.period.seconds, row.periodByChance.likeness, 100 * row.glare,
                100 * row.line.share, row.line.hertz, pop);
        } catch (const std::exception& error) {
            fmt::print("| {} | {} | {} |\n", bank, toy, error.what());
        }
        // A bank takes minutes to play, so each row is pushed out as soon as it is ready, even
        // into a pipe.
        std::fflush(stdout);
    }

    if (rows.size() > 1) {
        std::vector<double> distances;
        fmt::print("\nNearest banks, by the cosine distance of the slow stroke's mean log-mel spectrum:\n");
        std::vector<std::tuple<double, std::string, std::string>> nearest;
        for (const Row& row : rows) {
            std::pair<double, std::string> closest{INFINITY, ""};
            for (const Row& other : rows) {
                if (&other == &row) continue;
                const double distance = Listen::CosineDistance(row.shape, other.shape);
                // Each pair comes up twice, once from either side. Comparing the places in the
                // vector keeps one of the two, so three banks give three distances.
                if (&other > &row) distances.push_back(distance);
                // Pairs compare by distance first and by name only on a tie.
                closest = std::min(closest, std::pair{distance, other.bank});
            }
            nearest.emplace_back(closest.first, row.bank, closest.second);
        }
        // Puts the most alike banks first. Two banks that are each other's nearest appear twice.
        std::ranges::sort(nearest);
        for (const auto& [distance, bank, other] : nearest) fmt::print("- {} and {}: {:.4f}\n", bank, other, distance);
        fmt::print("Median pair: {:.4f}\n", Median(distances));
    }

    std::vector<Words> words;
    const bool recognises = Recogniser::IsInstalled();
    Recogniser recogniser(folder);
    for (const Row& row : rows) {
        if (!row.bank.starts_with("voice_") || !recorded.empty()) continue;  // The words are the baker's of today.
        // A null recogniser still lets the words be checked for wholeness.
        words.push_back(ListenToWords(row.bank, folder, recognises ? &recogniser : nullptr));
    }
    if (!words.empty()) {
        fmt::print(
            "\n| whisper bank | whole words | recognised, plain voice | recognised, whispered |\n|---|---|---|---|\n");
        for (const Words& bank : words) {
            fmt::print("| {} | {} of {} | {:.2f} | {:.2f} |\n", bank.bank, bank.whole, bank.count, bank.plain,
                       bank.whispered);
        }
        if (!recognises) fmt::print("No recogniser: pocketsphinx and its en-us model are not installed.\n");
    }

    std::vector<double> slow, tap, fast;
    for (const Row& row : rows) slow.push_back(row.slow), tap.push_back(row.tap), fast.push_back(row.fast);
    const double median = Median(slow);
    // Counts the banks whose slow stroke lies within 3 dB of the median, above or below. Banks
    // that failed have no row and are in neither number.
    const auto within = std::ranges::count_if(slow, [&](double lufs) { return std::abs(lufs - median) <= 3; });
    fmt::print("\nMedians: slow strokes {:.1f} LUFS ({} of {} banks within 3 dB), taps {:.1f}, fast swipes {:.1f}.\n",
               median, within, slow.size(), Median(tap), Median(fast));
    fmt::print("Recordings: {}\n", folder.string());
    return 0;
}
