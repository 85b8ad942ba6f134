#pragma once

#include <string>
#include <vector>

namespace Bake::Sound {

/// Words spoken aloud, from -1 to 1 at `rate` samples a second, without the silence around them.
struct Speech {
    std::vector<float> samples;
    int rate = 0;
};

/// `voice` is one of espeak-ng's voices, such as "en+f2". The same words, voice and pace always give the same samples,
/// on any thread; a second call for them is answered from memory. Throws `std::runtime_error` with a message on a
/// voice that the synthesizer does not have, or when it is missing.
const Speech& Say(const std::string& words, const std::string& voice, int wordsPerMinute);

/// The same words whispered through the same mouth, at `RATE`: the spectral envelope of `speech`, measured a few
/// milliseconds at a time, shapes fresh breath noise, so that no pitch is left. `tract` above 1 is a longer vocal
/// tract, whose formants lie lower.
std::vector<float> Whispered(const Speech& speech, float tract, class Dice& dice);

}  // namespace Bake::Sound
