/*
 * Lights a glossy surface from a small picture, the probe, that is indexed by the surface's tilt.
 * The constructor bakes diffuse light, lamp reflections and bands into the probe's red, green and
 * blue. Light looks up the tilt there and passes the result to the shader's own functions,
 * compiled here as C++, while MaterialValues hands out the same settings under the shader's names.
 */
#include "bake/slime/Finish.h"

#include "bake/paint/Painter.h"
#include "bake/paint/Textures.h"

namespace Bake {
namespace {

constexpr int PROBE_SIZE = 192;

float WrappedDiffuse(vec3 normal) {
    constexpr float WRAP = 0.35f;
    const vec3 lamp = normalize(vec3(-0.42f, 0.56f, 0.72f));
    const float bounce = 0.22f * smoothstep(0.45f, 1.0f, dot(vec2(normal), vec2(0.55f, -0.83f)));
    // The wrap carries light past the edge of shadow: a normal at right angles to the lamp still
    // gets 0.35 / 1.35, about 0.26, and light ends at a dot product of -0.35.
    return max((dot(normal, lamp) + WRAP) / (1 + WRAP), 0.0f) + bounce;
}

/// A strip light that curves around the viewer, as the normals that reflect it. Being curved, it is caught by folds
/// that run in many directions. Angles are in radians, anticlockwise from the right.
struct Lamp {
    float tilt;
    float halfWidth;
    float direction;
    float halfArc;
    float brightness;

    float ReflectionAt(vec2 normal, float blur) const {
        // Turning the lamp's middle to angle zero puts the jump of atan2 on the far side from it.
        const vec2 turned = Turned(normal, Heading(-direction));
        const float around = std::atan2(turned.y, turned.x);
        const float across = length(normal) - tilt;
        // Distance from the lamp's arc, negative within its width. Past the ends of the arc the
        // extra angle times the tilt is a length, which gives the strip rounded ends.
        const float outside = length(vec2(across, max(abs(around) - halfArc, 0.0f) * tilt)) - halfWidth;
        const float falloff = clamp(0.9f + 2.6f * across - 0.22f * around * around, 0.0f, 1.0f);
        return brightness * falloff * (1 - smoothstep(-blur, blur, outside));
    }
};

// Reflection centres its broad glow on the first lamp, so the main one must stay first.
constexpr Lamp LAMPS[]{{0.39f, 0.052f, 2.2f, 0.62f, 1}, {0.47f, 0.03f, -0.5f, 0.55f, 0.34f}};

float Reflection(vec2 tilt, float roughness) {
    const float glow = 0.15f * Bell(distance(tilt, LAMPS[0].tilt * Heading(LAMPS[0].direction)), 0.28f);
    float light = glow + 0.1f * smoothstep(0.7f, 1.0f, length(tilt));
    // The constant part of the blur keeps the smoothstep's edges apart when roughness is 0.
    for (const Lamp& lamp : LAMPS) light += lamp.ReflectionAt(tilt, 0.019f + 0.25f * roughness);
    return min(light, 1.0f);
}

float Bands(vec2 tilt, float roughness) {
    const float across = dot(tilt, vec2(-0.45f, 0.89f)) + 0.5f * tilt.x * tilt.x;
    const float stripes = 0.26f * std::sin(across * 13 + 0.6f) + 0.12f * std::sin(tilt.x * 9 - across * 21);
    return clamp(0.58f + 0.3f * across + stripes * (1 - roughness), 0.0f, 1.0f);
}

Image PaintProbe(float roughness) {
    return Image::Of(ivec2(PROBE_SIZE), [&](vec2 at) {
        vec2 tilt = (at / float(PROBE_SIZE) * 2.0f - 1.0f) * vec2(1, -1);
        // The corners lie outside the disc of possible tilts and are pulled to its rim, so samples
        // near the rim blend with sensible values.
        tilt /= max(length(tilt), 1.0f);
        const vec3 normal(tilt, std::sqrt(max(1 - dot(tilt, tilt), 0.0f)));
        return vec4(WrappedDiffuse(normal), Reflection(tilt, roughness), Bands(tilt, roughness), 1);
    });
}

}  // namespace

// The shader's text becomes the body of this struct and reads these fields as its uniforms. Light
// fills them by position, so their order matters there.
struct Finish::Shader {
    vec4 _Shade;
    float _Gloss;
    float _Metal;
    float _Sheen;
    float _Glitter;

#include "shaders/slime.glsl"
};

Finish::Finish(const Recipe& recipe)
    : shade(recipe["shade"].Colour("#a08ca4")),
      gloss(recipe["gloss"].Number(FRACTION, 0.95f)),
      metal(recipe["metal"].Number(FRACTION, 0)),
      sheen(recipe["sheen"].Number(FRACTION, 0)),
      glitter(recipe["twinkle"].Number(FRACTION, 0)),
      probe(PaintProbe(recipe["roughness"].Number(FRACTION, 0))) {}

vec4 Finish::Light(vec4 colour, vec2 tilt, float openness, vec3 backdrop, float opacity) const {
    Shader shader{shade, gloss, metal, sheen, glitter};
    // Undoes the mapping in PaintProbe: a tilt of (0, 0) reads the middle at (96, 96), and (0, 1)
    // the top edge.
    const vec3 light = probe.Sample((tilt * vec2(0.5f, -0.5f) + 0.5f) * float(PROBE_SIZE));
    const float mixedIn = 1 - colour.a;
    const vec3 body = clamp(shader.Shade(colour, mixedIn, tilt, openness, light), 0.0f, 1.0f);
    // Things mixed in have low alpha, and stay solid even where the slime is see-through.
    return shader.OverBackdrop(body, shader.Highlight(openness, light), backdrop, max(opacity, mixedIn));
}

Json Finish::MaterialValues() const {
    return {{"_Shade", ToJson(shade)}, {"_Gloss", gloss}, {"_Metal", metal}, {"_Sheen", sheen}, {"_Glitter", glitter}};
}

}  // namespace Bake
