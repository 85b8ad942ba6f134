#pragma once

#include <string>

#include "bake/paint/Image.h"

namespace Bake {

/// What a JPEG's channels hold. Neither kind is subsampled.
enum class Channels {
    Colour,
    /// Three unrelated measures, such as a normal's parts: kept apart and nearly exact.
    Data,
};

/// The picture's colour channels as they stand; its alpha is left out.
std::string EncodeJpeg(const Image& image, Channels channels = Channels::Colour);

/// With straight alpha, as the format has it.
std::string EncodePng(const Image& image);

/// The picture's alpha alone, as a PNG of sixteen greys.
std::string EncodeAlphaPng(const Image& image);

}  // namespace Bake
