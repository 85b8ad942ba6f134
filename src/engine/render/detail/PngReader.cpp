#include "engine/render/detail/PngReader.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace Engine {
namespace {

/// How much of the file libpng is given at a time, so that reading stops soon after the last row.
constexpr size_t PIECE_BYTES = 4096;

/// Where each of the seven passes of an interlaced picture starts.
constexpr std::array<png_uint_32, 7> PASS_LEFT{0, 4, 0, 2, 0, 1, 0};
constexpr std::array<png_uint_32, 7> PASS_TOP{0, 0, 4, 0, 2, 0, 1};

/// What libpng's callbacks share with the reader. It lives outside the jump that an error makes.
struct Reading {
    std::optional<Bitmap> picture;
    int lastPass = 0;  ///< The last pass that holds any pixels.
    bool isWhole = false;
    std::string error;
};

Reading& ReadingOf(png_structp png) {
    return *static_cast<Reading*>(png_get_progressive_ptr(png));
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<Reading*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnHeader(png_structp png, png_infop info) {
    Reading& reading = ReadingOf(png);
    png_set_expand(png);  // A palette, grey of under 8 bits and a clear colour become channels of 8 bits and alpha.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const bool isInterlaced = png_set_interlace_handling(png) > 1;
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * sizeof(Bitmap::Pixel)) png_error(png, "its rows are not RGBA");
    for (int pass = 0; isInterlaced && pass < int(PASS_LEFT.size()); ++pass) {
        if (width > PASS_LEFT[pass] && height > PASS_TOP[pass]) reading.lastPass = pass;
    }
    reading.picture.emplace(int(width), int(height));
}

/// Each row of the picture comes once in each pass, with no new pixels where the pass has none of that row.
void OnRow(png_structp png, png_bytep pixels, png_uint_32 row, int pass) {
    Reading& reading = ReadingOf(png);
    if (!reading.picture || row >= png_uint_32(reading.picture->height)) return;
    png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&reading.picture->At(0, int(row))), pixels);
    if (pass == reading.lastPass && row + 1 == png_uint_32(reading.picture->height)) reading.isWhole = true;
}

}  // namespace

Result<Bitmap> ReadPng(std::string_view file) {
    Reading reading;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Failure{"there is no memory to read a PNG"};
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Failure{"not a whole PNG: " + reading.error};
    }
    png_set_progressive_read_fn(png, &reading, OnHeader, OnRow, nullptr);
    for (size_t at = 0; at < file.size() && !reading.isWhole; at += PIECE_BYTES) {
        const size_t length = std::min(PIECE_BYTES, file.size() - at);
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(file.data() + at)), length);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!reading.isWhole) return Failure{"not a whole PNG: its rows end early"};
    return std::move(*reading.picture);
}

}  // namespace Engine
