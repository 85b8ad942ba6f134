#pragma once

#include "bake/paint/Image.h"

namespace Bake {

/// Draws a round-ended line in a premultiplied colour. One thinner than a pixel is drawn fainter.
void DrawLine(Image& image, vec2 from, vec2 to, float width, vec4 colour);

/// Where and how a small picture is drawn into a larger one.
struct Placement {
    vec2 centre;
    /// In the larger picture's pixels.
    float width;
    float radians = 0;
    /// Premultiplied.
    vec4 tint{1};
};

void Stamp(Image& image, const Image& stamp, const Placement& placement);

/// Draws `top` over `image`, pixel for pixel.
void Overlay(Image& image, const Image& top, ivec2 corner = ivec2(0));

/// Darkens `image` where the same-sized `top` would cast a soft shadow on it.
void CastShadow(Image& image, const Image& top, vec2 offset, float blur, float strength);

/// Cuts away what lies outside the largest circle that fits.
Image CutRound(Image image);

}  // namespace Bake
