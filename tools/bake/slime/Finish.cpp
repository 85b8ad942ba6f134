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
    return max((dot(normal, lamp) + WRAP) / (1 + WRAP), 0.0f) + bounce;
}

/// A lamp with rounded corners, as the normals that reflect it.
float Softbox(vec2 tilt, vec2 centre, vec2 halfSize, float blur) {
    constexpr float CORNER = 0.04f;
    const vec2 beyond = abs(Turned(tilt - centre, Heading(-0.5f))) - halfSize + CORNER;
    const float outside = length(max(beyond, 0.0f)) + min(max(beyond.x, beyond.y), 0.0f) - CORNER;
    return 1 - smoothstep(-blur, blur, outside);
}

float Reflection(vec2 tilt, float roughness) {
    const float blur = 0.014f + 0.3f * roughness;
    const vec2 key(-0.21f, 0.36f);
    const float falloff = clamp(0.84f + 2.2f * dot(tilt - key, vec2(-0.7f, 0.7f)), 0.0f, 1.0f);
    const float lamps = falloff * Softbox(tilt, key, {0.15f, 0.058f}, blur) +
                        0.2f * Softbox(tilt, {0.44f, -0.2f}, {0.06f, 0.2f}, blur * 2);
    const float glow = 0.13f * Bell(distance(tilt, key), 0.3f);
    const float rim = 0.2f * smoothstep(0.62f, 0.98f, length(tilt));
    return min(lamps + glow + rim, 1.0f);
}

float Bands(vec2 tilt, float roughness) {
    const float across = dot(tilt, vec2(-0.45f, 0.89f)) + 0.5f * tilt.x * tilt.x;
    const float stripes = 0.26f * std::sin(across * 13 + 0.6f) + 0.12f * std::sin(tilt.x * 9 - across * 21);
    return clamp(0.58f + 0.3f * across + stripes * (1 - roughness), 0.0f, 1.0f);
}

Image PaintProbe(float roughness) {
    return Image::Of(ivec2(PROBE_SIZE), [&](vec2 at) {
        vec2 tilt = (at / float(PROBE_SIZE) * 2.0f - 1.0f) * vec2(1, -1);
        tilt /= max(length(tilt), 1.0f);
        const vec3 normal(tilt, std::sqrt(max(1 - dot(tilt, tilt), 0.0f)));
        return vec4(WrappedDiffuse(normal), Reflection(tilt, roughness), Bands(tilt, roughness), 1);
    });
}

}  // namespace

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
    const vec3 light = probe.Sample((tilt * vec2(0.5f, -0.5f) + 0.5f) * float(PROBE_SIZE));
    const float mixedIn = 1 - colour.a;
    const vec3 body = clamp(shader.Shade(colour, mixedIn, tilt, openness, light), 0.0f, 1.0f);
    return shader.OverBackdrop(body, shader.Highlight(openness, light), backdrop, max(opacity, mixedIn));
}

Json Finish::MaterialValues() const {
    return {{"_Shade", ToJson(shade)}, {"_Gloss", gloss}, {"_Metal", metal}, {"_Sheen", sheen}, {"_Glitter", glitter}};
}

}  // namespace Bake
