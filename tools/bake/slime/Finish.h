#pragma once

#include "bake/core/Product.h"
#include "bake/paint/Image.h"

namespace Bake {

/// How a glossy thing takes the light: the slime shader's values and its light probe, and that shader run on the CPU.
/// Ornaments and balls are lit by it too, so that everything seems to lie under the same lamps.
class Finish {
public:
    explicit Finish(const Recipe& recipe);

    /// `tilt` is the normal's part along the picture, y up; `colour`'s alpha is as in the shader's colour map.
    vec4 Light(vec4 colour, vec2 tilt, float openness, vec3 backdrop = vec3(1), float opacity = 1) const;

    const Image& Probe() const { return probe; }
    Json MaterialValues() const;

private:
    struct Shader;

    vec4 shade;
    float gloss;
    float metal;
    float sheen;
    float glitter;
    Image probe;
};

/// The tilt of a surface that rises by `slope` rightwards and down the picture.
inline vec2 TiltOf(vec2 slope) {
    return vec2(-slope.x, slope.y) * inversesqrt(1 + dot(slope, slope));
}

}  // namespace Bake
