#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/render/detail/PngReader.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int MAX_SIDE = 16384;
constexpr int64_t MAX_PIXELS = 110'000'000;
/// Of a JPEG. Each scan is a pass over all of the picture's blocks, and nothing stops a file from repeating one: a
/// scan of nearly empty blocks takes a few dozen bytes, so a megabyte would keep a decoder busy for a minute. A
/// progressive JPEG is written in about ten; this is far more than any encoder's script.
constexpr int64_t MAX_SCANS = 256;

/// Bytes past the end read as zero.
int64_t Number(std::string_view file, size_t at, int length, bool bigEndian) {
    int64_t value = 0;
    for (int i = 0; i < length; ++i) {
        const size_t index = at + (bigEndian ? i : length - 1 - i);
        value = value << 8 | (index < file.size() ? uint8_t(file[index]) : 0);
    }
    return value;
}

struct Claim {
    int64_t width;
    int64_t height;
    int64_t scans = 1;
};

std::optional<Claim> MeasurePng(std::string_view file) {
    if (file.rfind("IEND") == file.npos) return {};
    return Claim{Number(file, 16, 4, true), Number(file, 20, 4, true)};
}

constexpr int JPEG_END = 0xD9;
constexpr int JPEG_SCAN = 0xDA;

/// Where the next marker of a JPEG begins, from inside a segment's data or its scan's: a byte of 0xFF that is followed
/// by one that is not 0 (which stands for the byte itself), 0xFF (fill) or a restart's marker (part of a scan).
size_t NextJpegMarker(std::string_view file, size_t from) {
    for (size_t at = file.find('\xFF', from); at != file.npos && at + 1 < file.size(); at = file.find('\xFF', at + 1)) {
        const auto next = uint8_t(file[at + 1]);
        if (next != 0 && next != 0xFF && (next & 0xF8) != 0xD0) return at;
    }
    return file.npos;
}

/// The scans from the one at `at` to the end, as the decoder meets them. All markers but the end's and the temporary
/// one carry their length.
int64_t CountScans(std::string_view file, size_t at) {
    constexpr int TEMPORARY = 0x01;
    int64_t scans = 0;
    for (; at != file.npos; at = NextJpegMarker(file, at)) {
        const auto marker = Number(file, at + 1, 1, true);
        if (marker == JPEG_END) break;
        scans += marker == JPEG_SCAN;
        at += 2 + (marker == TEMPORARY ? 0 : Number(file, at + 2, 2, true));
    }
    return scans;
}

/// The decoder would quietly pad a JPEG that is cut short, so its end marker is looked for here.
std::optional<Claim> MeasureJpeg(std::string_view file) {
    std::optional<Claim> claim;
    for (size_t at = 2; Number(file, at, 1, true) == 0xFF;) {
        const auto marker = Number(file, at + 1, 1, true);
        if (marker == JPEG_SCAN) {
            if (!claim || file.find("\xFF\xD9", at) == file.npos) return std::nullopt;
            claim->scans = CountScans(file, at);
            return claim;
        }
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame && !claim) claim = {Number(file, at + 7, 2, true), Number(file, at + 5, 2, true)};
        at += marker == 0xFF ? 1 : 2 + Number(file, at + 2, 2, true);
    }
    return {};
}

std::optional<Claim> MeasureWebp(std::string_view file) {
    constexpr int SIDE_BITS = 0x3FFF;
    if (Number(file, 4, 4, false) + 8 > int64_t(file.size())) return {};
    const std::string_view kind = file.substr(12, 4);
    if (kind == "VP8X") return Claim{Number(file, 24, 3, false) + 1, Number(file, 27, 3, false) + 1};
    if (kind == "VP8 ") return Claim{Number(file, 26, 2, false) & SIDE_BITS, Number(file, 28, 2, false) & SIDE_BITS};
    const int64_t bits = Number(file, 21, 4, false);
    return Claim{(bits & SIDE_BITS) + 1, (bits >> 14 & SIDE_BITS) + 1};
}

/// Compressed text, which libpng inflates in full whatever it is, up to a thousand chunks of 8 MB: a few megabytes of
/// file could keep a decoder busy for a minute. Nothing of the app reads it.
bool IsCompressedText(std::string_view type) {
    return type == "zTXt" || type == "iTXt";
}

/// The PNG without its compressed text, or empty when it has none. What follows a chunk that overruns the file is
/// kept as it is, for the decoder to refuse.
std::string WithoutCompressedText(std::string_view file) {
    constexpr size_t SIGNATURE_SIZE = 8;
    constexpr size_t FRAME_SIZE = 12;  // A chunk's length, type and check sum.
    std::string kept;
    size_t at = SIGNATURE_SIZE;
    for (size_t end; at + FRAME_SIZE <= file.size(); at = end) {
        end = at + FRAME_SIZE + size_t(Number(file, at, 4, true));
        if (end > file.size()) break;
        const bool drops = IsCompressedText(file.substr(at + 4, 4));
        if (drops && kept.empty()) {
            kept.reserve(file.size());
            kept.assign(file.substr(0, at));
        } else if (!drops && !kept.empty()) {
            kept += file.substr(at, end - at);
        }
    }
    if (!kept.empty()) kept += file.substr(at);
    return kept;
}

Result<Bitmap> DecodePng(std::string_view file) {
    const std::string plain = WithoutCompressedText(file);
    return ReadPng(plain.empty() ? file : std::string_view(plain));
}

/// SDL keeps its last error per thread, and by itself frees it only for the threads that it started.
struct ThreadErrorText {
    ~ThreadErrorText() { SDL_TLSCleanup(); }
};

/// The codecs' own start on first use is not safe on two threads at once.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
    [[maybe_unused]] thread_local const ThreadErrorText errorText;
}

using Sum = glm::vec<4, uint16_t>;

Bitmap::Pixel MeanOf(Sum sum) {
    return (sum + Sum(2)) / Sum(4);
}

/// What a JPEG decodes to, at several times the speed of SDL's own conversion.
void CopyRgb(const SDL_Surface& surface, Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* from = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t(y) * surface.pitch;
        Bitmap::Pixel* to = &bitmap.At(0, y);
        for (int x = 0; x < bitmap.width; ++x, from += 3) to[x] = Bitmap::Pixel(from[0], from[1], from[2], 255);
    }
}

/// As `Halved` of what `CopyRgb` gives, from the decoded rows themselves.
Bitmap HalvedRgb(const SDL_Surface& surface) {
    Bitmap half(surface.w / 2, surface.h / 2);
    for (int y = 0; y < half.height; ++y) {
        const auto* upper = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t(2 * y) * surface.pitch;
        const uint8_t* lower = upper + surface.pitch;
        Bitmap::Pixel* to = &half.At(0, y);
        for (int x = 0; x < half.width; ++x, upper += 6, lower += 6) {
            const auto sum = [&](int channel) {
                return uint16_t(upper[channel] + upper[channel + 3] + lower[channel] + lower[channel + 3]);
            };
            to[x] = MeanOf(Sum(sum(0), sum(1), sum(2), 4 * 255));
        }
    }
    return half;
}

bool IsPng(std::string_view file) {
    return file.starts_with("\x89PNG\r\n\x1A\n"sv);
}

Result<> Admit(std::string_view file, int64_t maxPixels) {
    const auto size = Bitmap::Measure(file);
    if (!size) return Failure{size.Error()};
    if (int64_t(size->x) * size->y > maxPixels) return Failure{"the picture is too large"};
    return {};
}

/// A decoded JPEG or WebP, which may be in any of SDL's formats.
Result<Surface> Load(std::string_view file) {
    StartCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_TRUE), SDL_FreeSurface);
    const bool isPlain = surface && !surface->format->palette && !SDL_HasColorKey(surface.get());
    if (surface && !isPlain) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return Failure{SDL_GetError()};
    return surface;
}

Result<Bitmap> ToBitmap(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    if (surface.format->format == SDL_PIXELFORMAT_RGB24) {
        CopyRgb(surface, bitmap);
    } else if (SDL_ConvertPixels(bitmap.width, bitmap.height, surface.format->format, surface.pixels, surface.pitch,
                                 SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        return Failure{SDL_GetError()};
    }
    return bitmap;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    StartCodecs();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string file(bitmap.pixels.size() * 5 + 4096, 0);  // More than even noise needs.
    SDL_RWops* stream = SDL_RWFromMem(file.data(), int(file.size()));
    file.resize(surface && save(surface.get(), stream) == 0 ? size_t(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return file;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(size_t(width) * height, fill) {}

Result<glm::ivec2> Bitmap::Measure(std::string_view file) {
    std::optional<Claim> claim;
    if (IsPng(file)) claim = MeasurePng(file);
    if (file.starts_with("\xFF\xD8"sv)) claim = MeasureJpeg(file);
    if (file.starts_with("RIFF") && file.size() > 16 && file.substr(8, 4) == "WEBP") claim = MeasureWebp(file);
    if (!claim || claim->width < 1 || claim->height < 1) return Failure{"not a whole PNG, JPEG or WebP picture"};
    if (std::max(claim->width, claim->height) > MAX_SIDE || claim->width * claim->height > MAX_PIXELS) {
        return Failure{"the picture is too large"};
    }
    if (claim->scans > MAX_SCANS) return Failure{"the picture is drawn in too many scans"};
    return glm::ivec2(claim->width, claim->height);
}

Result<Bitmap> Bitmap::Decode(std::string_view file, int64_t maxPixels) {
    if (const auto admitted = Admit(file, maxPixels); !admitted) return Failure{admitted.Error()};
    if (IsPng(file)) return DecodePng(file);
    const auto surface = Load(file);
    if (!surface) return Failure{surface.Error()};
    return ToBitmap(**surface);
}

Result<Bitmap> Bitmap::DecodeHalved(std::string_view file, int64_t maxPixels) {
    if (const auto admitted = Admit(file, maxPixels); !admitted) return Failure{admitted.Error()};
    if (IsPng(file)) {
        auto whole = DecodePng(file);
        if (!whole) return whole;
        return whole->Halved();
    }
    const auto surface = Load(file);
    if (!surface) return Failure{surface.Error()};
    const SDL_Surface& decoded = **surface;
    if (decoded.format->format == SDL_PIXELFORMAT_RGB24 && decoded.w >= 2 && decoded.h >= 2) return HalvedRgb(decoded);
    auto whole = ToBitmap(decoded);
    if (!whole) return whole;
    return whole->Halved();
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a < 255) pixel = Pixel((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
    }
}

Bitmap Bitmap::Halved() const {
    if (width < 2 || height < 2) return *this;
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &pixels[size_t(2 * y) * width];
        const Pixel* lower = upper + width;
        for (int x = 0; x < half.width; ++x) {
            half.At(x, y) =
                MeanOf(Sum(upper[2 * x]) + Sum(upper[2 * x + 1]) + Sum(lower[2 * x]) + Sum(lower[2 * x + 1]));
        }
    }
    return half;
}

void Bitmap::FlipRows() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

Bitmap Bitmap::ShrunkTo(int maxSide) const {
    const int longest = std::max(width, height);
    if (longest <= maxSide) return *this;
    const auto shrink = [&](int side) { return std::max((side * maxSide + longest / 2) / longest, 1); };

    Bitmap small(shrink(width), shrink(height));
    for (int y = 0; y < small.height; ++y) {
        const int top = y * height / small.height;
        const int bottom = (y + 1) * height / small.height;
        for (int x = 0; x < small.width; ++x) {
            const int left = x * width / small.width;
            const int right = (x + 1) * width / small.width;
            glm::uvec4 sum(0);
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) sum += glm::uvec4(At(column, row));
            }
            const unsigned count = (bottom - top) * (right - left);
            small.At(x, y) = (sum + count / 2) / count;
        }
    }
    return small;
}

}  // namespace Engine
