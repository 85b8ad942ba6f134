#include "bake/objects/ObjectMaker.h"
#include "bake/paint/Painter.h"
#include "bake/sound/Clip.h"
#include "bake/video/Ogg.h"

namespace Bake {
namespace {

constexpr int FRAMES_PER_SECOND = 24;

/// A music box: the notes, in semitones from middle C, evenly spaced and with time left for the last to die away.
Sound::Signal Tune(const Recipe& notes, float seconds) {
    constexpr float MIDDLE_C = 261.63f;
    constexpr float LAST_NOTE_SECONDS = 2.5f;
    const auto items = notes.SomeItems();
    Sound::Signal tune(Sound::Samples(seconds), false);
    for (size_t index = 0; index < items.size(); ++index) {
        const int at = Sound::Samples(0.1f + (seconds - LAST_NOTE_SECONDS) * index / items.size());
        const float hertz = MIDDLE_C * std::exp2(items[index].Integer({-24, 36}) / 12.0f);
        tune.Ring(at, hertz, 0.55f, 0.16f);
        tune.Ring(at, hertz * 2, 0.3f, 0.04f);
        tune.Ring(at, hertz * 5.4f, 0.04f, 0.012f);
    }
    return tune;
}

/// Pictures that slide up at speeds of their own, the first at the back, while the view slowly closes in.
void MakeVideo(const Order& order) {
    constexpr float FINAL_ZOOM = 1.12f;
    const Recipe& recipe = order.recipe;
    const ivec2 size = SizeOf(recipe["size"]) / 2 * 2;
    const float seconds = recipe["seconds"].Number({3, 60});
    std::vector<std::pair<Image, float>> layers;
    for (const Recipe& layer : recipe["layers"].SomeItems()) {
        layers.emplace_back(Paint(layer["picture"], size * 2), layer["rise"].Number({-1, 1}, 0) * size.y * 2);
    }

    const int frames = static_cast<int>(seconds * FRAMES_PER_SECOND);
    const auto draw = [&](int frame) {
        const float progress = float(frame) / frames;
        return Image::Of(size, [&](vec2 at) {
            const vec2 place = (at * 2.0f - vec2(size)) / mix(1.0f, FINAL_ZOOM, progress) + vec2(size);
            vec4 pixel(0);
            for (const auto& [image, rise] : layers)
                pixel = Over(image.Sample(place + vec2(0, rise * (progress - 1))), pixel);
            return pixel;
        });
    };
    const std::string music = Sound::EncodeVorbis(Tune(recipe["notes"], seconds));
    order.bundle.AddTextAsset(order.name, EncodeVideo({size, FRAMES_PER_SECOND, frames, draw}, music, Sound::RATE));
}

const ObjectMaker VIDEO{"Video", MakeVideo};

}  // namespace
}  // namespace Bake
