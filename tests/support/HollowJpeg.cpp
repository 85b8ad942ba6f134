/*
 * Compresses a 16 x 16 grey picture in memory, then overwrites the height and width in its frame
 * header, leaving the compressed data as it was.
 */
#include "support/HollowJpeg.h"

// libjpeg's header needs the standard input and output declared first.
#include <jpeglib.h>
#include <cstdio>

#include <cstdlib>
#include <vector>

std::string HollowJpeg(int width, int height, bool progressive, bool fullColour) {
    constexpr int SIDE = 16;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = SIDE;
    info.image_height = SIDE;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // The defaults sample brightness at twice the rate of colour; a factor of 1 makes them equal.
    if (fullColour) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(SIDE * 3, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    // The library allocated this buffer for the caller, so it is copied and then freed here.
    std::string file(reinterpret_cast<char*>(bytes), size);
    jpeg_destroy_compress(&info);
    std::free(bytes);

    // Past the segments before the frame to its height and width, after its marker, length and sample precision.
    size_t frame = 2;
    while (uint8_t(file[frame + 1]) != (progressive ? 0xC2 : 0xC0)) {
        // A segment's length counts its own two bytes but not the two of the marker, hence the
        // extra 2.
        frame += 2 + size_t(uint8_t(file[frame + 2]) << 8 | uint8_t(file[frame + 3]));
    }
    // High byte first: 4000 is stored as 0F A0. Sizes above 65535 would lose their upper bits.
    file[frame + 5] = char(height >> 8);
    file[frame + 6] = char(height);
    file[frame + 7] = char(width >> 8);
    file[frame + 8] = char(width);
    return file;
}
