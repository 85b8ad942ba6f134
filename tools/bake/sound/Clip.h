#pragma once

#include "bake/core/Recipe.h"
#include "bake/sound/Gesture.h"

namespace Bake::Sound {

/// A material's voices answering one gesture, mixed and mastered: as loud as every other material's answer to it, free
/// of DC, and with its peaks held well below full scale. Another `seed` gives another take.
Signal RenderClip(const Recipe& material, Gesture::Kind kind, const std::string& seed);

/// An Ogg Vorbis file that depends on nothing but the samples.
std::string EncodeVorbis(const Signal& signal);

}  // namespace Bake::Sound
