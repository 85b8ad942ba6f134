/*
 * Draws lines, small pictures, shadows and round cuts in premultiplied colours, so fading a pixel
 * means scaling all four of its channels. Edges are softened by Coverage, which is given the
 * distance to the edge in pixels.
 */
#include "bake/paint/Brush.h"

namespace Bake {

void DrawLine(Image& image, vec2 from, vec2 to, float width, vec4 colour) {
    const float radius = max(width, 1.0f) / 2;
    const vec2 span = to - from;
    // Keeps a line whose ends coincide from dividing by zero, so it becomes a dot.
    const float lengthSquared = max(dot(span, span), 1e-6f);
    // A width of 0.3 is drawn one pixel wide at 0.3 of the colour.
    colour *= min(width, 1.0f);
    image.EachIn(min(from, to) - radius - 0.5f, max(from, to) + radius + 0.5f, [&](vec2 at, vec4& pixel) {
        const vec2 nearest = from + span * clamp(dot(at - from, span) / lengthSquared, 0.0f, 1.0f);
        pixel = Over(colour * Coverage(radius - distance(at, nearest)), pixel);
    });
}

void Stamp(Image& image, const Image& stamp, const Placement& placement) {
    const float step = stamp.size.x / placement.width;
    // step is stamp pixels per image pixel. Above 2, sampling would skip pixels, so the stamp is
    // halved first: 1000 pixels drawn 100 wide shrink to 500, 250 and 125, where step is 1.25.
    if (step > 2) return Stamp(image, Resized(stamp, (stamp.size + 1) / 2), placement);

    const vec2 size = stamp.size;
    const vec2 back = Heading(-placement.radians) * step;
    image.EachNear(placement.centre, length(size) / step / 2 + 1, [&](vec2 at, vec4& pixel) {
        const vec2 offset = Turned(at - placement.centre, back);
        const vec2 inside = (size / 2.0f - abs(offset)) / step;
        const float coverage = Coverage(min(inside.x, inside.y));
        if (coverage > 0) pixel = Over(stamp.Sample(offset + size / 2.0f) * placement.tint * coverage, pixel);
    });
}

void Overlay(Image& image, const Image& top, ivec2 corner) {
    image.EachIn(corner, corner + top.size,
                 [&](vec2 at, vec4& pixel) { pixel = Over(top[ivec2(at) - corner], pixel); });
}

void CastShadow(Image& image, const Image& top, vec2 offset, float blur, float strength) {
    const Plane shadow = Blurred(Plane::Of(top.size, [&](vec2 at) { return top.Clamped(at - offset).a; }), blur);
    image.Each([&](vec2 at, vec4& pixel) { pixel *= Opaque(vec3(1 - strength * shadow[at])); });
}

Image CutRound(Image image) {
    const vec2 centre = vec2(image.size) / 2.0f;
    // The circle stops one pixel short of the edge, which leaves room for its soft rim.
    image.Each([&](vec2 at, vec4& pixel) { pixel *= Coverage(min(centre.x, centre.y) - 1 - distance(at, centre)); });
    return image;
}

}  // namespace Bake
