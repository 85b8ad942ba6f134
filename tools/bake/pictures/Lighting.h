#pragma once

#include "bake/paint/Image.h"

// Relief in every picture is lit from the upper left. Normals have y down, as the picture has, and z towards the eye.

namespace Bake {

inline vec3 NormalOf(vec2 slope) {
    return normalize(vec3(-slope, 1));
}

/// 1 on a surface that faces the eye.
inline float Diffuse(vec3 normal) {
    return max(dot(normal, vec3(-0.55f, -0.75f, 1)), 0.0f);
}

/// The lamp's reflection, from 0 to 1: the greater the sharpness, the smaller.
inline float Glint(vec3 normal, float sharpness) {
    return std::exp(sharpness * (dot(normal, vec3(-0.24f, -0.33f, 0.913f)) - 1));
}

/// Darkens a colour towards a richer one, as light does that has bounced about in it.
inline vec3 Lit(vec3 colour, float light) {
    return colour * light *
           mix(colour / max(max(colour.r, colour.g), max(colour.b, 0.01f)), vec3(1), min(0.4f + 0.6f * light, 1.0f));
}

/// As `Image::Of`, with four samples a pixel, for a picture with hard edges.
template <class Function>
Image Supersampled(ivec2 size, Function colourAt) {
    return Image::Of(size, [&](vec2 at) {
        return (colourAt(at + vec2(0.125f, 0.375f)) + colourAt(at + vec2(0.375f, -0.125f)) +
                colourAt(at - vec2(0.125f, 0.375f)) + colourAt(at - vec2(0.375f, -0.125f))) /
               4.0f;
    });
}

}  // namespace Bake
