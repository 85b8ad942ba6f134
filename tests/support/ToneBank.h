#pragma once

#include <string>
#include <vector>

/// An event that plays one pure tone at half of full scale, so that a test can tell it from the others.
struct Tone {
    std::string name;
    float hertz = 200;
    bool loop = false;
    bool dragGated = false;
};

/// The bytes of a bank whose events are "event:/<bank>/<tone's name>". Loops last a second and one-shots a fifth.
std::string ToneBank(const std::string& bank, const std::vector<Tone>& tones);
