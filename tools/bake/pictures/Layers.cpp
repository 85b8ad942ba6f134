/*
 * Stacks pictures, the lowest first, blending each into what is already there. Each layer is
 * painted to the full picture size before it is blended, so both images share coordinates. Cutting
 * the corners waits until all layers are in.
 */
#include "bake/paint/Brush.h"
#include "bake/paint/Painter.h"

namespace Bake {
namespace {

Image Placed(const Recipe& layer, ivec2 size) {
    // A layer without a picture of its own is itself the recipe to paint.
    const Recipe picture = layer["picture"] ? layer["picture"] : layer;
    if (!layer["at"] && !layer["extent"]) return Paint(picture, size);

    const vec2 centre = layer["at"].Pair({-2, 3}, vec2(0.5f)) * vec2(size);
    // At least one pixel each way, however small the fraction.
    const ivec2 extent = max(round(layer["extent"].Pair({0.001f, 4}, vec2(1)) * vec2(size)), 1.0f);
    Image placed(size);
    Stamp(placed, Paint(picture, extent), {centre, float(extent.x), radians(layer["turn"].Number(DEGREES, 0))});
    return placed;
}

Image PaintLayers(const Recipe& recipe, ivec2 size) {
    // The order must match the names given to Choice below.
    enum Blend { Cover, Light, Inside, Erase };
    Image image(size);
    for (const Recipe& layer : recipe["layers"].SomeItems()) {
        const Image top = Placed(layer, size);
        if (const float height = layer["shadow"].Number({0, 100}, 0); height > 0) {
            // Cast before blending, so the layer lies over its own shadow.
            CastShadow(image, top, vec2(0.5f, 1) * height, height, 0.6f);
        }
        const int blend = layer["blend"].Choice({"over", "screen", "inside", "erase"}, Cover);
        image.Each([&](vec2 at, vec4& pixel) {
            if (blend == Cover) pixel = Over(top[at], pixel);
            if (blend == Light) pixel += top[at] * (1.0f - pixel);
            // Leaves the alpha beneath unchanged: t * p + p * (1 - t) = p.
            if (blend == Inside) pixel = top[at] * pixel.a + pixel * (1 - top[at].a);
            if (blend == Erase) pixel *= 1 - top[at].a;
        });
    }
    return recipe["round"].Flag() ? CutRound(image) : image;
}

const Painter LAYERS{"layers", PaintLayers};

}  // namespace
}  // namespace Bake
