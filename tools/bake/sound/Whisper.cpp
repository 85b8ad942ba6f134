#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/sound/Speech.h"
#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

constexpr float WORDS_PER_MINUTE = 150;
constexpr float BREATH_SECONDS = 0.5f;
constexpr float SPOKEN_SHARE = 0.7f;  ///< Of a loop, at most: the rest is the unhurried quiet between phrases.

/// `text` whispered by the recipe's voice, at a steady loudness.
Signal Utter(const Recipe& recipe, const Recipe& text, float pace, Dice& dice) {
    const std::string words = text.Text();
    if (words.empty()) text.Fail("something to say");
    const std::string speaker = recipe["speaker"].Text("en+f2");
    const float tract = recipe["tract"].Number({0.6f, 1.4f}, 1);
    const Speech* speech = nullptr;
    try {
        speech = &Say(words, speaker, int(WORDS_PER_MINUTE * pace));
    } catch (const std::runtime_error& error) {
        recipe["speaker"].Fail(std::string("a voice that the speech synthesizer can speak in: ") + error.what());
    }
    Signal said(0, false);
    said.samples = Whispered(*speech, tract, dice);
    if (said.Length() == 0) text.Fail("words that can be said aloud");
    // Breath never starts at once, however sharp the first sound.
    const int swell = std::min(Samples(0.004f), said.Length());
    for (int i = 0; i < swell; ++i) said.samples[i] *= float(i) / float(swell);
    said.Scale(0.1f / std::max(said.Loudness(), 1e-9f));
    // Breath is noise, whose rare high peaks nobody hears go; left in, they cost loudness under the limiter.
    constexpr float CREST = 0.3f;
    for (float& sample : said.samples) sample = CREST * std::tanh(sample / CREST);
    return said;
}

/// A breath drawn in through the mouth, between phrases.
void Inhale(Signal& sound, int at, float level, float pitch, Dice& dice) {
    const int length = Samples(BREATH_SECONDS);
    Filter throat(1100 * pitch, 0.8f);
    Filter lips(2300 * pitch, 1.2f);
    for (int i = 0; i < length; ++i) {
        const float swell = std::pow(std::sin(TAU / 2 * float(i) / float(length)), 2.0f);
        const float noise = dice.Noise();
        sound.Add(at + i, level * swell * (throat.Band(noise) + 0.5f * lips.Band(noise)));
    }
}

/// A loop says its phrases in a wandering order, spread evenly over it with a breath between. A one-shot says a word.
Signal Speak(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    using enum Gesture::Kind;
    const bool loops = gesture.effort.loops;
    const auto source = recipe[!loops ? "words" : gesture.kind == Scratch ? "patter" : "phrases"].SomeItems();
    const float pace = recipe["pace"].Number({0.4f, 2.5f}, 1) * (gesture.kind == Scratch ? 1.35f : 1);
    const float pitch = 1 / recipe["tract"].Number({0.6f, 1.4f}, 1);
    const int length = gesture.effort.Length();
    Signal sound = gesture.Blank();

    if (!loops) {
        Signal word = Utter(recipe, dice.Pick(source), pace, dice);
        const int room = int(float(length) * 0.8f);
        const int fade = Samples(0.08f);
        for (int i = 0; i < std::min(word.Length(), room); ++i) {
            const float end = std::clamp(float(room - i) / float(fade), 0.0f, 1.0f);
            sound.samples[i] = word.samples[i] * end;
        }
        return sound;
    }

    std::vector<Signal> said;
    int spoken = 0;
    size_t next = size_t(dice.Unit() * float(source.size()));
    while (true) {
        // Now a little quicker, now slower, so that a phrase said twice is not heard as the same recording.
        const float lilt = 1 + 0.08f * float(int(dice.Unit() * 3) - 1);
        Signal phrase = Utter(recipe, source[next], pace * lilt, dice);
        if (!said.empty() && float(spoken + phrase.Length()) > SPOKEN_SHARE * float(length)) break;
        spoken += phrase.Length();
        phrase.Scale(dice.Between(0.75f, 1));
        said.push_back(std::move(phrase));
        // Any other phrase may follow, so that a long loop does not fall into a round.
        next = (next + 1 + size_t(dice.Unit() * float(source.size() - 1))) % source.size();
    }
    // Pauses of uneven length, as nobody keeps time between phrases.
    std::vector<float> pauses;
    for (size_t i = 0; i < said.size(); ++i) pauses.push_back(dice.Between(0.5f, 1.5f));
    const float quiet = float(length - spoken) / std::accumulate(pauses.begin(), pauses.end(), 0.0f);
    float at = dice.Unit() * pauses.back() * quiet;
    for (size_t i = 0; i < said.size(); ++i) {
        const Signal& phrase = said[i];
        const float gap = pauses[i] * quiet;
        for (int k = 0; k < phrase.Length(); ++k) sound.Add(int(at) + k, phrase.samples[k]);
        at += float(phrase.Length());
        if (gap > Samples(BREATH_SECONDS) * 1.2f) {
            Inhale(sound, int(at + (gap - float(Samples(BREATH_SECONDS))) * dice.Between(0.3f, 0.7f)), 0.006f, pitch,
                   dice);
        }
        at += gap;
    }
    return sound;
}

/// Words whispered in a voice of its own: breath shaped by a mouth, then a little brighter at the teeth. `metal` adds
/// the comb of a machine's voice.
Signal Whisper(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const float pitch = 1 / recipe["tract"].Number({0.6f, 1.4f}, 1);
    const float metal = recipe["metal"].Number({0, 0.95f}, 0);
    std::vector<float> comb(Samples(1.0f / 165));
    Filter teeth(6500, 0.7f);
    const Signal voice = Speak(recipe, gesture, dice).Through([&](float sound, int i) {
        sound += 0.25f * teeth.High(sound);
        float& echo = comb[size_t(i) % comb.size()];
        return echo = sound + metal * echo;
    });
    return voice.Within({220 * pitch, 10000});
}

const Voice WHISPER{"whisper", Whisper};

}  // namespace
}  // namespace Bake::Sound
