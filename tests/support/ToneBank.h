#pragma once

#include <string>
#include <vector>

/// An event that plays one pure tone at half of full scale, so that a test can tell it from the others.
struct Tone {
    std::string name;
    float hertz = 200;
    bool loop = false;
    bool dragGated = false;
    float seconds = 0;  ///< 0 for a second's loop or a fifth of a second's one-shot.
    int margin = 0;     ///< Samples of the tone encoded beyond each end, for the bank to trim.
};

/// The bytes of a bank whose events are "event:/<bank>/<tone's name>". Loops last a second and one-shots a fifth,
/// unless a tone says otherwise.
std::string ToneBank(const std::string& bank, const std::vector<Tone>& tones);
