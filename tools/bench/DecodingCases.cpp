#include <zlib.h>

#include <filesystem>

#include "bench/Bench.h"
#include "content/settings/TriggerSettings.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

/// From the file to decoded pixels, as a loading thread does it.
template <class T>
double DecodingMs(const std::filesystem::path& bundle, const std::string& object) {
    std::vector<double> times;
    for (int repeat = 0; repeat < Bench::Repeats(5); ++repeat) {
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
            times.push_back(DecodingMs<TriggerSettings>(file.path(), toy));
        }
    }

    Bench::AtMost("Decoding the slowest shipped toy", std::ranges::max(times), 60, "ms");
    Bench::AtMost("Decoding every icon", DecodingMs<SpriteAtlas>(folder / "icons.vidnet3d", "trigger_icons"), 150,
                  "ms");
});

/// A PNG with a hundred chunks of compressed text after its header, each of which inflates to 7 MB.
std::string WithCompressedText(std::string png) {
    const std::string spaces(7'000'000, ' ');
    std::string packed(compressBound(uLong(spaces.size())), 0);
    uLongf size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(spaces.data()),
              uLong(spaces.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    const std::string typed = "zTXt" + std::string("Comment\0\0", 9) + packed;
    const auto word = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    const std::string chunk =
        word(uint32_t(typed.size() - 4)) + typed +
        word(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
    constexpr size_t AFTER_HEADER = 8 + 25;
    for (int i = 0; i < 100; ++i) png.insert(AFTER_HEADER, chunk);
    return png;
}

const Bench::Case textInPictures("decoding-text", [] {
    Bitmap noise(512, 512);
    uint32_t seed = 1;
    for (Bitmap::Pixel& pixel : noise.pixels) pixel = Bitmap::Pixel((seed = seed * 1664525 + 1013904223) >> 8);
    const std::string plain = noise.EncodePng();
    const std::string texts = WithCompressedText(plain);
    const double alone = Bench::MedianMs([&] { (void)Bitmap::Decode(plain); });
    std::vector<double> times;
    for (int repeat = 0; repeat < Bench::Repeats(5); ++repeat) {
        times.push_back(Bench::Ms([&] { (void)Bitmap::Decode(texts); }));
    }
    Bench::AtMost("Decoding a picture with 700 MB of compressed text", Bench::Median(times) / alone, 1.5,
                  "x the picture alone");
});

}  // namespace
