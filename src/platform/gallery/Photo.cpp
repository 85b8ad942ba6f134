#include "platform/gallery/Photo.h"

#include <libexif/exif-data.h>

// libjpeg's header needs the standard input and output declared first.
#include <jerror.h>
#include <jpeglib.h>
#include <cstdio>

#include <algorithm>
#include <csetjmp>
#include <filesystem>
#include <memory>

#include "platform/storage/Files.h"

namespace Platform::Photo {
namespace {

namespace fs = std::filesystem;
using Engine::Bitmap;

constexpr int MAX_FOLDER_DEPTH = 3;
constexpr uintmax_t MAX_FILE_BYTES = 128 << 20;
/// Of a picture as it is decoded, before it is shrunk: two decoders at once stay within what a phone can spare.
constexpr int64_t MAX_DECODED_PIXELS = 24'000'000;
/// Of libjpeg's own buffers. A progressive or multi-scan JPEG keeps every coefficient of its whole size at once,
/// however small its scale, so what a few hundred bytes may claim is held to what the largest picture that may be
/// decoded needs with all of its colour: three coefficients a pixel, and a little for the rest.
constexpr long MAX_JPEG_BUFFER_BYTES = MAX_DECODED_PIXELS * 3 * sizeof(JCOEF) + (8 << 20);

bool IsPicture(const fs::path& file) {
    std::string extension = file.extension();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".jpg" || extension == ".jpeg" || extension == ".png" || extension == ".webp";
}

/// A JPEG's Exif segment from its header on, found as libexif finds it: past the start and any other application
/// segments, and nowhere else.
std::string_view ExifSegmentOf(std::string_view file) {
    constexpr std::string_view HEADER("Exif\0\0", 6);
    for (size_t at = 0; at + 3 <= file.size();) {
        const auto marker = uint8_t(file[at]);
        if (marker == 0xFF || marker == 0xD8) {  // Fill, and the start of the picture.
            ++at;
            continue;
        }
        const size_t length = size_t(uint8_t(file[at + 1]) << 8 | uint8_t(file[at + 2]));
        const bool isApplication = marker >= 0xE0 && marker <= 0xEF;
        if (!isApplication || length < 2 || length > file.size() - at - 1) return {};
        const std::string_view segment = file.substr(at + 3, length - 2);
        if (marker == 0xE1 && segment.starts_with(HEADER)) return segment;
        at += 1 + length;
    }
    return {};
}

uint32_t ReadNumber(std::string_view bytes, size_t at, int length, bool bigEndian) {
    uint32_t value = 0;
    for (int i = 0; i < length; ++i) {
        const size_t index = at + size_t(bigEndian ? i : length - 1 - i);
        value = value << 8 | (index < bytes.size() ? uint8_t(bytes[index]) : 0);
    }
    return value;
}

/// Whether each IFD of the Exif data points to a few others at most, as a camera's do. libexif reads an IFD once for
/// each pointer to it, so a segment of thousands of them costs it seconds.
bool HasFewPointers(std::string_view tiff) {
    constexpr int MAX_POINTERS = 8;
    constexpr size_t MAX_IFDS = 16;
    constexpr size_t ENTRY_SIZE = 12;
    const bool bigEndian = tiff.starts_with("MM");
    struct Pending {
        uint32_t offset;
        bool isFirst;  ///< Only the first IFD's link to a next one is followed.
    };
    std::vector<Pending> pending{{ReadNumber(tiff, 4, 4, bigEndian), true}};
    std::vector<uint32_t> seen;
    while (!pending.empty()) {
        const auto [offset, isFirst] = pending.back();
        pending.pop_back();
        if (offset == 0 || offset + 2 > tiff.size() || std::ranges::count(seen, offset) > 0) continue;
        if (seen.size() == MAX_IFDS) return false;
        seen.push_back(offset);
        const uint32_t entries = ReadNumber(tiff, offset, 2, bigEndian);
        int pointers = 0;
        for (size_t entry = offset + 2; entry < offset + 2 + entries * ENTRY_SIZE && entry + ENTRY_SIZE <= tiff.size();
             entry += ENTRY_SIZE) {
            const uint32_t tag = ReadNumber(tiff, entry, 2, bigEndian);
            const bool pointsToIfd = tag == EXIF_TAG_EXIF_IFD_POINTER || tag == EXIF_TAG_GPS_INFO_IFD_POINTER ||
                                     tag == EXIF_TAG_INTEROPERABILITY_IFD_POINTER;
            const bool pointsToThumbnail =
                tag == EXIF_TAG_JPEG_INTERCHANGE_FORMAT || tag == EXIF_TAG_JPEG_INTERCHANGE_FORMAT_LENGTH;
            if ((pointsToIfd || pointsToThumbnail) && ++pointers > MAX_POINTERS) return false;
            if (pointsToIfd) pending.push_back({ReadNumber(tiff, entry + 8, 4, bigEndian), false});
        }
        if (isFirst) pending.push_back({ReadNumber(tiff, offset + 2 + entries * ENTRY_SIZE, 4, bigEndian), false});
    }
    return true;
}

/// The camera's orientation tag, 1 to 8; 1 is upright, as is a picture whose Exif data is too tangled to read.
int OrientationOf(const std::string& file) {
    const std::string_view segment = ExifSegmentOf(file);
    if (segment.empty() || !HasFewPointers(segment.substr(6))) return 1;
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(segment.data()), unsigned(segment.size())),
        exif_data_unref);
    const ExifEntry* entry = exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return 1;
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
    return orientation <= 8 ? orientation : 1;
}

Bitmap Upright(const Bitmap& stored, int orientation) {
    const bool transposed = orientation >= 5;
    const bool mirrorsX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool mirrorsY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    Bitmap upright = transposed ? Bitmap(stored.height, stored.width) : Bitmap(stored.width, stored.height);
    for (int y = 0; y < stored.height; ++y) {
        for (int x = 0; x < stored.width; ++x) {
            const Bitmap::Pixel pixel =
                stored.At(mirrorsX ? stored.width - 1 - x : x, mirrorsY ? stored.height - 1 - y : y);
            (transposed ? upright.At(y, x) : upright.At(x, y)) = pixel;
        }
    }
    return upright;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf leave;
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->leave, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

enum class JpegRead { Done, NotRead, TooLarge };

/// Decodes a JPEG at the smallest of libjpeg's scales, down to an eighth, that still has `maxSide`: a panorama then
/// costs little more than its thumbnail. libjpeg leaves a fault by a long jump, so nothing here needs unwinding.
JpegRead ReadJpeg(const std::string& file, int maxSide, Bitmap& picture) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveJpeg;
    error.manager.output_message = IgnoreJpegMessage;
    if (setjmp(error.leave)) {
        const bool outgrew = error.manager.msg_code == JERR_NO_BACKING_STORE;  // Past `max_memory_to_use`.
        jpeg_destroy_decompress(&info);
        return outgrew ? JpegRead::TooLarge : JpegRead::NotRead;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MAX_JPEG_BUFFER_BYTES;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = 1;
    const unsigned longest = std::max(info.image_width, info.image_height);
    for (const unsigned denominator : {8u, 4u, 2u}) {
        if ((longest + denominator - 1) / denominator < unsigned(maxSide)) continue;
        info.scale_denom = denominator;
        break;
    }
    jpeg_calc_output_dimensions(&info);
    if (int64_t(info.output_width) * info.output_height > MAX_DECODED_PIXELS) {
        jpeg_destroy_decompress(&info);
        return JpegRead::TooLarge;
    }
    jpeg_start_decompress(&info);
    picture = Bitmap(int(info.output_width), int(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&picture.At(0, int(info.output_scanline)));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return JpegRead::Done;
}

/// At a scale near `maxSide` where the format allows, and never more than `MAX_DECODED_PIXELS`.
Engine::Result<Bitmap> Decode(const std::string& file, int maxSide) {
    if (const auto size = Bitmap::Measure(file); !size) return Engine::Failure{size.Error()};
    if (file.starts_with("\xFF\xD8")) {
        Bitmap picture;
        const JpegRead read = ReadJpeg(file, maxSide, picture);
        if (read == JpegRead::Done) return picture;
        if (read == JpegRead::TooLarge) return Engine::Failure{"the picture is too large"};
    }
    return Bitmap::Decode(file, MAX_DECODED_PIXELS);  // Or a JPEG in colours that only the other decoder takes.
}

void LayOnWhite(Bitmap& picture) {
    picture.Premultiply();
    for (Bitmap::Pixel& pixel : picture.pixels) pixel += uint8_t(255 - pixel.a);
}

}  // namespace

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != end(entry); entry.increment(error)) {
        const bool hidden = entry->path().filename().string().starts_with('.');
        if (hidden || entry.depth() == MAX_FOLDER_DEPTH) entry.disable_recursion_pending();
        std::error_code skipsIt;
        if (!hidden && IsPicture(entry->path()) && entry->is_regular_file(skipsIt)) {
            found.emplace_back(entry->last_write_time(skipsIt), fs::absolute(entry->path(), skipsIt));
        }
    }
    std::ranges::sort(found, std::greater());

    std::vector<std::string> paths;
    for (auto& [time, path] : found) paths.push_back(std::move(path));
    return paths;
}

Engine::Result<Bitmap> Load(const std::string& path, int maxSide) {
    std::error_code error;
    if (fs::file_size(path, error) > MAX_FILE_BYTES)
        return Engine::Failure{error ? error.message() : "it is too large"};
    const auto file = Files::Read(path, 64 * Files::MiB);
    if (!file) return Engine::Failure{file.Error()};
    auto stored = Decode(*file, maxSide);
    if (!stored) return stored;
    LayOnWhite(*stored);
    return Upright(stored->ShrunkTo(maxSide), OrientationOf(*file));
}

}  // namespace Platform::Photo
