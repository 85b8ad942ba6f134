#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace Engine {

/// A picture in memory, top row first. Any thread may use its own.
struct Bitmap {
    using Pixel = glm::vec<4, uint8_t>;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel(0));

    /// The size that a PNG, JPEG or WebP file claims. A file that is cut short or absurdly large is a failure.
    static Result<glm::ivec2> Measure(std::string_view file);
    /// A picture that claims more than `maxPixels` is refused before it is decoded.
    static Result<Bitmap> Decode(std::string_view file, int64_t maxPixels = INT64_MAX);
    /// As `Decode` and then `Halved`, without the whole picture's pixels ever being held.
    static Result<Bitmap> DecodeHalved(std::string_view file, int64_t maxPixels = INT64_MAX);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    void Premultiply();
    void FlipRows();
    /// Half the width and height, each pixel the rounded mean of four. An odd last row or column is dropped.
    Bitmap Halved() const;
    /// Scaled down by averaging, so that neither side is longer than `maxSide`.
    Bitmap ShrunkTo(int maxSide) const;
};

}  // namespace Engine
