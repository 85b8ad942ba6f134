#include "bake/paint/Painter.h"
#include "bake/slime/Finish.h"

namespace Bake {
namespace {

/// The squared height of a skin blown up from within the shape's outline, so that a circle becomes a hemisphere.
/// Solves Poisson's equation by over-relaxation.
Plane Inflate(const Image& shape) {
    const int side = max(shape.size.x, shape.size.y);
    const float relaxation = 2 / (1 + 1.5f * PI / side);
    Plane squared(shape.size);
    for (int sweep = 0; sweep < side; ++sweep) {
        for (int y = 1; y < shape.size.y - 1; ++y) {
            for (int x = 1; x < shape.size.x - 1; ++x) {
                if (shape[{x, y}].a < 0.5f) continue;
                const float around =
                    squared[{x - 1, y}] + squared[{x + 1, y}] + squared[{x, y - 1}] + squared[{x, y + 1}];
                squared[{x, y}] += relaxation * (around / 4 + 1 - squared[{x, y}]);
            }
        }
    }
    return squared;
}

/// Makes a flat shape plump and glossy, like a sweet.
Image PaintPuff(const Recipe& recipe, ivec2 size) {
    const Image shape = Paint(recipe["shape"], size * 2);
    const Finish finish(recipe["finish"]);
    const float depth = recipe["depth"].Number({0, 3}, 1);
    const Plane squared = Blurred(Inflate(shape), 1.5f);
    const auto pixelAt = [&](vec2 at) {
        const vec4 flat = shape[at];
        if (flat.a <= 0) return vec4(0);
        const vec2 slope = depth * Slope(squared, at) / (2 * std::sqrt(max(squared[at], 1.0f)));
        return finish.Light(flat / flat.a, TiltOf(slope), 1) * flat.a;
    };
    return Resized(Image::Of(shape.size, pixelAt), size);
}

const Painter PUFF{"puff", PaintPuff};

}  // namespace
}  // namespace Bake
