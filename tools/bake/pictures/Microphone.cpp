#include "bake/paint/Noise.h"
#include "bake/paint/Painter.h"
#include "bake/pictures/Lighting.h"

namespace Bake {
namespace {

/// What polished metal reflects: a white lamp above, a warm one to the left and a cool one to the right.
vec3 Studio(vec3 normal) {
    const auto lamp = [&](vec3 direction, float sharpness) {
        return std::exp(sharpness * (dot(normal, normalize(direction)) - 1));
    };
    return vec3(0.07f + 0.17f * normal.z) + vec3(1.05f) * lamp({-0.25f, -0.3f, 0.9f}, 17) +
           vec3(1, 0.5f, 0.32f) * 0.75f * lamp({-0.9f, 0.1f, 0.4f}, 11) +
           vec3(0.35f, 0.58f, 1) * 0.85f * lamp({0.85f, -0.1f, 0.5f}, 11);
}

/// `tilt` bends a surface's normal, along that surface.
vec3 Bent(vec3 normal, vec2 tilt) {
    return normalize(normal + vec3(tilt * max(normal.z, 0.4f), -dot(tilt, vec2(normal))));
}

/// Two sets of round wires that pass over and under each other, before a dim finer mesh.
vec3 Grille(vec2 surface, vec3 normal) {
    constexpr float WIRE_RADIUS = 0.3f;
    const vec2 diagonal = Heading(PI / 4);
    const vec2 weave = Turned(surface, diagonal);
    vec3 colour(0.02f + 0.05f * smoothstep(0.3f, 0.9f, std::sin(surface.x * 27) * std::sin(surface.y * 27)));
    float highest = -10;
    for (const int set : {0, 1}) {
        const float across = (weave[set] - round(weave[set])) / WIRE_RADIUS;
        const float phase = PI * (weave[1 - set] + round(weave[set]) + set);
        if (abs(across) >= 1 || std::cos(phase) < highest) continue;
        highest = std::cos(phase);
        vec2 tilt;
        tilt[set] = 0.9f * across / std::sqrt(1.15f - across * across);
        tilt[1 - set] = 0.6f * std::sin(phase);
        colour = Studio(Bent(normal, Turned(tilt, diagonal * vec2(1, -1)))) *
                 (0.2f + 0.9f * smoothstep(-0.9f, 0.7f, highest));
    }
    return colour;
}

/// Turned bands, then the body. `down` is in pixels from the grille's lower edge.
vec3 Housing(float down, vec3 normal, vec3 trim) {
    struct Band {
        float end;
        vec3 metal;
    };
    const Band bands[]{{84, vec3(1.1f)}, {100, vec3(0.1f)}, {146, trim * 1.3f}, {1e4f, vec3(0.2f, 0.2f, 0.24f)}};
    float start = 0;
    for (const Band& band : bands) {
        if (down >= band.end) {
            start = band.end;
            continue;
        }
        const float bevel = smoothstep(band.end - 10, band.end, down) - (1 - smoothstep(0.0f, 10.0f, down - start));
        const float brushing = 1 + 0.09f * Noise({normal.x * 2, down * 0.7f}, 1);
        const float streaks = 0.85f + 0.2f * std::sin(normal.x * 14) * std::sin(normal.x * 5 + 1);
        return band.metal * brushing * streaks * (0.1f + Studio(Bent(normal, {0, bevel * 0.9f - 0.2f})));
    }
    return vec3(0);
}

/// A studio microphone, upright, on nothing.
Image PaintMicrophone(const Recipe& recipe, ivec2 size) {
    const float radius = recipe["radius"].Number({0.1f, 0.5f}) * size.x;
    const vec2 domeCentre(size.x / 2.0f, recipe["top"].Number(FRACTION) * size.y + radius);
    const float collar = recipe["collar"].Number(FRACTION) * size.y;
    const float pitch = recipe["pitch"].Number({8, 200});
    const vec3 trim = recipe["trim"].Colour();
    return Supersampled(size, [&](vec2 at) {
        const vec2 offset = at - domeCentre;
        const vec2 tilt = vec2(offset.x, min(offset.y, 0.0f)) / radius;
        const float out = max(length(tilt), 1e-4f);
        if (out >= 1) return vec4(0);
        const vec3 normal(tilt, std::sqrt(1 - out * out));
        const float sag = 46 * normal.z;  // It is seen a little from above.
        const float down = at.y - collar - sag;
        if (down > 0) return Opaque(min(Housing(down, normal, trim), 1.0f));

        const vec2 surface = tilt / out * std::asin(out) * radius + vec2(0, max(offset.y, 0.0f) - sag);
        const float shade = (0.35f + 0.75f * normal.z) * (0.3f + 0.7f * smoothstep(0.0f, 50.0f, -down));
        return Opaque(min(Grille(surface / pitch, normal) * shade * 1.15f, 1.0f));
    });
}

const Painter MICROPHONE{"microphone", PaintMicrophone};

}  // namespace
}  // namespace Bake
