#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

/// How the mouth makes one sound, for a vocal tract of middling length.
struct Phone {
    char letter;
    glm::vec3 formants;
    float breath;  ///< Noise from the throat, through the formants.
    float hiss;    ///< Noise from the teeth or lips, at `hissHertz`.
    float hissHertz;
    float seconds;
    bool stops = false;  ///< Builds up in silence and then bursts.
};

constexpr Phone PAUSE{' ', {500, 1500, 2500}, 0, 0, 4000, 0.11f};
constexpr std::array<Phone, 20> PHONES{{
    {'a', {800, 1250, 2600}, 1, 0, 4000, 0.17f},
    {'e', {560, 1900, 2600}, 0.9f, 0, 4000, 0.14f},
    {'i', {330, 2400, 3100}, 0.8f, 0, 4000, 0.15f},
    {'o', {520, 900, 2500}, 1, 0, 4000, 0.18f},
    {'u', {360, 850, 2350}, 0.9f, 0, 4000, 0.17f},
    {'l', {400, 1150, 2800}, 0.45f, 0, 4000, 0.07f},
    {'r', {420, 1200, 1650}, 0.5f, 0, 4000, 0.07f},
    {'w', {330, 720, 2300}, 0.5f, 0, 4000, 0.07f},
    {'m', {290, 1050, 2300}, 0.15f, 0, 4000, 0.08f},
    {'n', {290, 1600, 2650}, 0.18f, 0, 4000, 0.07f},
    {'h', {650, 1500, 2600}, 0.6f, 0.02f, 3000, 0.09f},
    {'s', {400, 1700, 2700}, 0.04f, 0.3f, 7000, 0.15f},
    {'x', {400, 1900, 2600}, 0.1f, 0.45f, 3200, 0.18f},  // "sh"
    {'f', {400, 1100, 2400}, 0.1f, 0.09f, 5000, 0.11f},
    {'t', {400, 1750, 2700}, 0.2f, 0.6f, 5200, 0.1f, true},
    {'k', {380, 1950, 2400}, 0.3f, 0.7f, 2100, 0.1f, true},
    {'p', {400, 950, 2300}, 0.5f, 0.5f, 800, 0.09f, true},
    PAUSE,
    {',', PAUSE.formants, 0, 0, 4000, 0.3f},
    {'.', {600, 1400, 2500}, 0.1f, 0.01f, 2500, 0.6f},  // A breath drawn in.
}};

struct Spoken {
    const Phone* phone;
    int length;
    float stress;
};

std::vector<const Phone*> Spell(const Recipe& words) {
    std::vector<const Phone*> phones;
    for (const char letter : words.Text()) {
        const auto phone = std::ranges::find(PHONES, letter, &Phone::letter);
        if (phone == PHONES.end()) words.Fail("only the letters \"aeiou lrwmnh sxf tkp\", commas and full stops");
        phones.push_back(&*phone);
    }
    if (phones.empty()) words.Fail("something to say");
    return phones;
}

/// A loop says its phrases in a wandering order, paced to fit them whole. A one-shot says one word.
std::vector<Spoken> Script(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    using enum Gesture::Kind;
    const auto words = recipe["words"].SomeItems();
    const auto phrases = recipe["phrases"].SomeItems();
    const auto patter = recipe["patter"].SomeItems();
    for (const auto& list : {words, phrases, patter}) std::ranges::for_each(list, Spell);
    const auto& source = !gesture.effort.loops ? words : gesture.kind == Scratch ? patter : phrases;
    const float pace = recipe["pace"].Number({0.4f, 2.5f}, 1) * (gesture.kind == Scratch ? 1.35f : 1);

    std::vector<Spoken> script;
    int total = 0;
    size_t next = size_t(dice.Unit() * float(source.size()));
    do {
        const size_t said = next;
        // Any other phrase may follow, so that a long loop does not fall into a round.
        next = (said + 1 + size_t(dice.Unit() * float(source.size() - 1))) % source.size();
        for (const Phone* phone : Spell(source[said])) {
            script.push_back(
                {phone, Samples(phone->seconds * dice.Between(0.8f, 1.25f) / pace), dice.Between(0.7f, 1)});
            total += script.back().length;
        }
    } while (gesture.effort.loops && total < gesture.effort.Length() * 0.85f);

    const float room = float(gesture.effort.Length()) * (gesture.effort.loops ? 1 : 0.8f) / float(total);
    for (Spoken& spoken : script)
        spoken.length = int(float(spoken.length) * (gesture.effort.loops ? room : std::min(room, 1.0f)));
    if (!gesture.effort.loops) script.push_back({&PAUSE, 0, 0});
    return script;
}

struct Mouth {
    glm::vec3 formants;
    float breath;
    float hiss;
    float hissHertz;
};

/// What the mouth aims for at each sample. The last sound lasts to the end.
std::vector<Mouth> Aims(const std::vector<Spoken>& script, int length) {
    std::vector<Mouth> aims;
    for (const auto& [phone, samples, stress] : script) {
        const bool opens = aims.empty();  // Nobody waits in silence at the touch of a finger.
        for (int i = 0; i < std::max(samples, 1); ++i) {
            const float burst = float(i) / float(std::max(samples, 1)) - (opens ? 0 : 0.5f);
            const float level = stress * (!phone->stops ? 1 : burst < 0 ? 0 : 1.6f * std::exp(-7 * burst));
            aims.push_back({phone->formants, phone->breath * level, phone->hiss * level, phone->hissHertz});
        }
    }
    aims.resize(length, aims.back());
    return aims;
}

/// Breath through three moving formants, with hiss for the consonants. `metal` adds the comb of a machine's voice.
Signal Whisper(const Recipe& recipe, const Gesture& gesture, Dice& dice) {
    constexpr float TONGUE = 1 / (0.025f * RATE);
    constexpr float LUNGS = 1 / (0.014f * RATE);
    constexpr float TEETH = 1 / (0.007f * RATE);
    constexpr glm::vec3 SHARPNESS{5, 11, 14};
    constexpr glm::vec3 WEIGHTS{0.8f, 1.25f, 0.8f};
    const float pitch = 1 / recipe["tract"].Number({0.6f, 1.4f}, 1);
    const float metal = recipe["metal"].Number({0, 0.95f}, 0);

    const std::vector<Mouth> aims = Aims(Script(recipe, gesture, dice), gesture.effort.Length());
    Mouth mouth{aims.front().formants, 0, 0, aims.front().hissHertz};
    std::array<Filter, 3> formants{Filter(500, 1), Filter(1500, 1), Filter(2500, 1)};
    Filter air(3900 * pitch, 4);
    std::array<Filter, 2> teeth{Filter(4000, 1), Filter(4000, 1)};
    std::vector<float> comb(Samples(1.0f / 165));

    const Signal voice = gesture.Blank().WhiteNoise(dice).Through([&](float noise, int i) {
        const Mouth& aim = aims[i];
        mouth = {glm::mix(mouth.formants, aim.formants, TONGUE), std::lerp(mouth.breath, aim.breath, LUNGS),
                 std::lerp(mouth.hiss, aim.hiss, TEETH), std::lerp(mouth.hissHertz, aim.hissHertz, TEETH)};
        float sound = 0.2f * air.Band(noise * mouth.breath);
        for (int k = 0; k < 3; ++k) {
            formants[k].Tune(mouth.formants[k] * pitch, SHARPNESS[k]);
            sound += (k == 1 ? -WEIGHTS[k] : WEIGHTS[k]) * formants[k].Band(noise * mouth.breath);
        }
        for (Filter& filter : teeth) filter.Tune(mouth.hissHertz * std::sqrt(pitch), 1.6f);
        sound += teeth[1].Band(teeth[0].Band(noise * mouth.hiss));
        float& echo = comb[i % comb.size()];
        return echo = sound + metal * echo;
    });
    return voice.Within({220 * pitch, 10000});
}

const Voice WHISPER{"whisper", Whisper};

}  // namespace
}  // namespace Bake::Sound
