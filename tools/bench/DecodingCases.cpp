#include <filesystem>

#include "bench/Bench.h"
#include "content/settings/TriggerSettings.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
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

}  // namespace
