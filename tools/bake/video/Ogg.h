#pragma once

#include <functional>
#include <string>

#include "bake/paint/Image.h"

namespace Bake {

struct Film {
    /// Whole multiples of 2.
    ivec2 size;
    int framesPerSecond;
    int frames;
    std::function<Image(int frame)> draw;
};

/// An Ogg file of the film in Theora, interleaved with the pages of a finished Ogg Vorbis file.
std::string EncodeVideo(const Film& film, const std::string& vorbisFile, int sampleRate);

}  // namespace Bake
