#pragma once

#include "bake/core/Recipe.h"
#include "bake/sound/Gesture.h"

namespace Bake::Sound {

/// A material's voices answering one gesture, mixed and mastered: as loud as every other material's answer to it, free
/// of DC, and with its peaks held well below full scale. Another `seed` gives another take. A one-shot is as long as
/// its longest voice needs; a loop told in takes (`TakesOf`) ends soon after its take. A material's "loudness" may
/// set one gesture apart from the others, in dB. A loop of one piece begins where its highs are
/// quietest, so that its seam falls on nothing.
Signal RenderClip(const Recipe& material, Gesture::Kind kind, const std::string& seed, int take = -1);

/// How many takes, such as phrases, a loop of the gesture is told in; 0 for a loop of one piece.
int TakesOf(const Recipe& material, Gesture::Kind kind);

/// An Ogg Vorbis file that depends on nothing but the samples, and whose peaks decode under -3 dBFS.
std::string EncodeVorbis(const Signal& signal);

}  // namespace Bake::Sound
