#include <algorithm>
#include <cmath>

#include "bake/sound/Speech.h"
#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

constexpr float WORDS_PER_MINUTE = 150;
constexpr float BREATH_SECONDS = 0.5f;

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

/// A one-shot says a word, whole, and a loop one phrase of its takes, with a breath after it now and then. The app
/// says the takes in a shuffled order, with pauses of its own between them.
Signal Speak(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    using enum Gesture::Kind;
    const bool loops = gesture.effort.loops;
    const auto source = recipe[!loops ? "words" : gesture.kind == Scratch ? "patter" : "phrases"].SomeItems();
    const float pace = recipe["pace"].Number({0.4f, 2.5f}, 1) * (gesture.kind == Scratch ? 1.35f : 1);
    const float pitch = 1 / recipe["tract"].Number({0.6f, 1.4f}, 1);

    if (!loops) {
        const Signal word = Utter(recipe, dice.Pick(source), pace, dice);
        // The clip fades out over its last quarter, which begins once the word has ended.
        const int after = std::max(Samples(0.15f), word.Length() / 3 + Samples(0.03f));
        Signal sound(std::max(gesture.effort.Length(), word.Length() + after), false);
        std::copy(word.samples.begin(), word.samples.end(), sound.samples.begin());
        return sound;
    }

    Signal sound = gesture.Blank();
    const size_t take =
        gesture.take >= 0 ? size_t(gesture.take) % source.size() : size_t(dice.Unit() * float(source.size()));
    // Now a little quicker, now slower, so that a phrase is not always the same recording.
    const float lilt = 1 + 0.08f * float(int(dice.Unit() * 3) - 1);
    Signal phrase = Utter(recipe, source[take], pace * lilt, dice);
    phrase.Scale(dice.Between(0.8f, 1));
    const int at = Samples(0.02f);
    for (int k = 0; k < std::min(phrase.Length(), sound.Length() - at); ++k)
        sound.samples[size_t(at + k)] = phrase.samples[k];
    const int breath = at + phrase.Length() + Samples(dice.Between(0.2f, 0.5f));
    if (dice.Unit() < 0.6f && breath + Samples(BREATH_SECONDS) < sound.Length())
        Inhale(sound, breath, 0.006f, pitch, dice);
    return sound;
}

/// Words whispered in a voice of its own: breath shaped by a mouth, then brighter at the teeth, above the band where
/// the ear is keenest, by `teeth` of the breath's hiss there. `metal` adds the comb of a machine's voice.
Signal Whisper(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    const float pitch = 1 / recipe["tract"].Number({0.6f, 1.4f}, 1);
    const float metal = recipe["metal"].Number({0, 0.95f}, 0);
    const float teeth = recipe["teeth"].Number({0, 4}, 0.25f);
    std::vector<float> comb(Samples(1.0f / 165));
    Filter hiss(6500, 0.7f);
    const Signal voice = Speak(recipe, gesture, dice).Through([&](float sound, int i) {
        sound += teeth * hiss.High(sound);
        float& echo = comb[size_t(i) % comb.size()];
        return echo = sound + metal * echo;
    });
    return voice.Within({220 * pitch, 10000});
}

const Voice WHISPER{"whisper", Whisper};

}  // namespace
}  // namespace Bake::Sound
