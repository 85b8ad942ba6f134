/*
 * Turns pictures of floats into JPEG and PNG bytes in memory. Quantised makes packed 8-bit
 * channels, which Jpeg or Png hands to its library. EncodeJpeg may compress the same pixels
 * several times to reach a size, while the PNG encoders adjust the pixel values just once.
 */
#include "bake/paint/Encode.h"

#include <png.h>

#include <cstdio>
// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include "bake/core/Files.h"

namespace Bake {
namespace {

constexpr int COLOUR_QUALITY = 90;
constexpr int DATA_QUALITY = 99;
constexpr int LEAST_QUALITY = 84;

using Bytes = std::vector<unsigned char>;

/// The channels from `first` up to `end` of every pixel.
Bytes Quantised(const Image& image, int first, int end) {
    Bytes bytes;
    bytes.reserve(image.cells.size() * (end - first));
    for (const vec4& pixel : image.cells) {
        for (int channel = first; channel < end; ++channel)
            bytes.push_back(clamp(pixel[channel], 0.0f, 1.0f) * 255 + 0.5f);
    }
    return bytes;
}

std::string Png(ivec2 size, png_uint_32 format, const Bytes& pixels) {
    png_image png{
        .version = PNG_IMAGE_VERSION, .width = png_uint_32(size.x), .height = png_uint_32(size.y), .format = format};
    // This is an upper bound, so one call is enough. The call sets length to the size really used,
    // and the string is cut to that.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), 0, nullptr)) throw Error(png.message);
    return bytes.substr(0, length);
}

std::string Jpeg(ivec2 size, Bytes& pixels, Channels channels, int quality) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &buffer, &length);

    jpeg.image_width = size.x;
    jpeg.image_height = size.y;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    // Keeps the library from mixing the channels into brightness and colour differences. It must
    // follow jpeg_set_defaults, which would choose that mixing again.
    if (channels == Channels::Data) jpeg_set_colorspace(&jpeg, JCS_RGB);
    jpeg_set_quality(&jpeg, quality, TRUE);
    // The default factors of 2 for the first component would store the others at half size. This
    // must come after the colour space is set, as that refills comp_info.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg.optimize_coding = TRUE;

    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = &pixels[jpeg.next_scanline * jpeg.image_width * 3];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string bytes(buffer, buffer + length);
    // jpeg_mem_dest had the buffer allocated, as it began as null, and leaves freeing it to the
    // caller.
    std::free(buffer);
    return bytes;
}

}  // namespace

std::string EncodeJpeg(const Image& image, Channels channels) {
    // Smooth pictures show every flaw and cost little. Busy ones hide flaws, and would be large and slow to decode.
    constexpr int QUALITY_STEP = 3;
    constexpr float BYTES_PER_PIXEL = 0.4f;
    Bytes pixels = Quantised(image, 0, 3);
    // Colour tries 90, 87 and 84, while data starts from 99. At 84 the result is returned whatever
    // its size. A 512 by 512 picture stops earlier once it takes 104857 bytes or fewer.
    for (int quality = channels == Channels::Data ? DATA_QUALITY : COLOUR_QUALITY;; quality -= QUALITY_STEP) {
        std::string bytes = Jpeg(image.size, pixels, channels, quality);
        if (quality <= LEAST_QUALITY || bytes.size() <= BYTES_PER_PIXEL * image.cells.size()) return bytes;
    }
}

std::string EncodePng(const Image& image) {
    constexpr float FAINTEST = 0.5f / 255;
    Image straight = image;
    // An alpha that would round to 0 clears the pixel, which also avoids dividing by zero.
    for (vec4& pixel : straight.cells) pixel = pixel.a < FAINTEST ? vec4(0) : vec4(vec3(pixel) / pixel.a, pixel.a);
    return Png(image.size, PNG_FORMAT_RGBA, Quantised(straight, 0, 4));
}

std::string EncodeAlphaPng(const Image& image) {
    constexpr int STEP = 17;
    Bytes alphas = Quantised(image, 3, 4);
    // Rounds to the nearest multiple of 17: for 100, 108 / 17 gives 6, which becomes 102.
    for (auto& alpha : alphas) alpha = (alpha + STEP / 2) / STEP * STEP;
    return Png(image.size, PNG_FORMAT_GRAY, alphas);
}

}  // namespace Bake
