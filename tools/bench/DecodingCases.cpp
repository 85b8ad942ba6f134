/*
 * Measures the decoding of pictures in two cases. The first times the toys and icons in the app's
 * bundles, from opening the bundle to the loaded object, against limits in milliseconds. The
 * second builds files that make a decoder face far more data than their picture needs, and allows
 * each 1.5 times the time of the same picture without the excess. Being a ratio, that limit
 * depends little on the machine's speed.
 */
#include <zlib.h>

#include <filesystem>

#include "bench/Bench.h"
#include "content/settings/TriggerSettings.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "fixtures/Jpeg.h"
#include "fixtures/Png.h"

using namespace Engine;

namespace {

/// From the file to decoded pixels, as a loading thread does it.
template <class T>
double DecodingMs(const std::filesystem::path& bundle, const std::string& object) {
    std::vector<double> times;
    for (int repeat = 0; repeat < Bench::Repeats(5); ++repeat) {
        // The bundle is opened inside the timing, so each repeat pays for that as well.
        times.push_back(Bench::Ms([&] { (*Bundle::Open(bundle))->Load<T>(object); }));
    }
    return Bench::Median(times);
}

const Bench::Case decoding("decoding", [] {
    const auto app = Bench::StartApp();
    const std::filesystem::path folder = Resources::Folder() + "/Bundles";
    std::vector<double> times;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        for (const std::string& toy : (*Bundle::Open(file.path()))->Names(TriggerSettings::TYPE)) {
            // One median for each toy, so that the maximum below finds the slowest toy and not a
            // stray slow run. That maximum needs at least one toy in the folder.
            times.push_back(DecodingMs<TriggerSettings>(file.path(), toy));
        }
    }

    Bench::AtMost("Decoding the slowest shipped toy", std::ranges::max(times), 60, "ms");
    Bench::AtMost("Decoding every icon", DecodingMs<SpriteAtlas>(folder / "icons.vidnet3d", "trigger_icons"), 150,
                  "ms");
});

// The four bytes of a number with the highest first, as PNG stores them: 512 becomes 0, 0, 2, 0.
std::string Word(uint32_t value) {
    return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

/// A PNG with a hundred chunks of compressed text after its header, each of which inflates to 7 MB.
std::string WithCompressedText(std::string png) {
    const std::string spaces(7'000'000, ' ');
    // compressBound gives the worst case, so the call cannot run out of room. The size goes in as
    // the capacity and comes back as the length used, hence the resize.
    std::string packed(compressBound(uLong(spaces.size())), 0);
    uLongf size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(spaces.data()),
              uLong(spaces.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    // The keyword, its closing null and compression method 0 come to nine bytes. The length is
    // given because the string would otherwise end at the first null.
    const std::string chunk = PngChunk("zTXt", std::string("Comment\0\0", 9) + packed);
    // The signature takes 8 bytes, and the header chunk 25: length 4, type 4, data 13 and checksum
    // 4.
    constexpr size_t AFTER_HEADER = 8 + 25;
    // Each copy goes in at the same place, so all of them lie ahead of the image data and a
    // decoder meets them first.
    for (int i = 0; i < 100; ++i) png.insert(AFTER_HEADER, chunk);
    return png;
}

/// A PNG of the picture whose image data goes on after its rows with 700 MB of zeros, in under a megabyte.
std::string RunningOnPastItsRows(const Bitmap& picture) {
    std::string rows;
    for (int y = 0; y < picture.height; ++y) {
        rows += '\0';  // No filter.
        // The pixels are copied as they lie in memory, so a Pixel must be four bytes in the order
        // red, green, blue, alpha to match the header below.
        rows.append(reinterpret_cast<const char*>(&picture.pixels[size_t(y) * picture.width]),
                    picture.width * sizeof(Bitmap::Pixel));
    }
    const std::string packed = RunningOnPastTheRows(rows, size_t(700) << 20);
    // After the size come 8 bits a channel and colour type 6, which is RGBA, then zeros for
    // compression, filter and no interlacing.
    const std::string header = Word(picture.width) + Word(picture.height) + std::string{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packed) + PngChunk("IEND", "");
}

const Bench::Case textInPictures("decoding-text", [] {
    Bitmap noise(512, 512);
    uint32_t seed = 1;
    // The fixed seed gives the same noise in each run, and unsigned overflow simply wraps. The
    // shift drops the lowest bits, which are the least random in such a generator.
    for (Bitmap::Pixel& pixel : noise.pixels) pixel = Bitmap::Pixel((seed = seed * 1664525 + 1013904223) >> 8);
    const std::string plain = noise.EncodePng();
    const std::string texts = WithCompressedText(plain);
    // The yardstick for both PNG targets below, which are made from this same noise.
    const double alone = Bench::MedianMs([&] { (void)Bitmap::Decode(plain); });
    std::vector<double> times;
    for (int repeat = 0; repeat < Bench::Repeats(5); ++repeat) {
        times.push_back(Bench::Ms([&] { (void)Bitmap::Decode(texts); }));
    }
    Bench::AtMost("Decoding a picture with 700 MB of compressed text", Bench::Median(times) / alone, 1.5,
                  "x the picture alone");

    const std::string runningOn = RunningOnPastItsRows(noise);
    times.clear();
    for (int repeat = 0; repeat < Bench::Repeats(5); ++repeat) {
        times.push_back(Bench::Ms([&] { (void)Bitmap::Decode(runningOn); }));
    }
    Bench::AtMost("Decoding a picture whose image data runs on 700 MB past its rows", Bench::Median(times) / alone, 1.5,
                  "x the picture alone");

    // 24 million pixels, the most that a photo may be, in a few hundred bytes: its blocks are all but empty.
    const std::string scans = HollowJpeg(6'000, 4'000, true);
    const std::string repeated = RepeatingItsLastScan(scans, 1'000);
    // The JPEG needs a yardstick of its own: it has 24,000,000 pixels, while the noise has
    // 262,144.
    const double scansAlone = Bench::MedianMs([&] { (void)Bitmap::Decode(scans); });
    times.clear();
    for (int repeat = 0; repeat < Bench::Repeats(5); ++repeat) {
        times.push_back(Bench::Ms([&] { (void)Bitmap::Decode(repeated); }));
    }
    Bench::AtMost("Decoding a JPEG that repeats its last scan a thousand times", Bench::Median(times) / scansAlone, 1.5,
                  "x the picture alone");
});

}  // namespace
