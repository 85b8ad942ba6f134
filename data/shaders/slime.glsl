// The slime's surface, from three texture reads a pixel:
//   _MainTex    colour; alpha below 1 marks what is mixed in (glitter, beads), which no tint reaches
//   _DetailTex  the folds' normal (x, z), and how open to the light they are
//   _ProbeTex   by normal: wrapped diffuse light, the lamps' reflection, a metal's banded reflection
//
// The baker compiles the part that belongs to neither stage as C++, to draw icons with the very same shading.
// Keep that part to what both languages share: no swizzles, and an f on every number.

#ifdef VERTEX
uniform vec4 _MainTex_ST;
out vec4 vUv;
out vec3 vSurface;

const float REST_HEIGHT = 0.5;
const float MESH_UV_SPAN = 0.5;
const vec2 MESH_SIZE = vec2(15.0, 20.0);

// Seen from straight above, a dent moves nothing. So its walls draw the pattern in toward the finger, as a skin would,
// and both the stretch and the slope are played up.
const float PINCH = 1.5;
const float EXTRA_STRETCH = 0.75;
const float SLOPE_GAIN = 1.8;

void main() {
    vec2 rest = aUv / MESH_UV_SPAN * MESH_SIZE;
    vec2 place = (rest - aNormal.xz * PINCH - (aPosition.xz - rest) * EXTRA_STRETCH) / MESH_SIZE;
    vUv = vec4(place * MESH_UV_SPAN * _MainTex_ST.xy + _MainTex_ST.zw, place);
    vSurface = vec3(aNormal.xz * SLOPE_GAIN, REST_HEIGHT - aPosition.y);
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _DetailTex;
uniform sampler2D _ProbeTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _Backdrop;
uniform vec4 _Shade;
uniform float _Gloss;
uniform float _Metal;
uniform float _Sheen;
uniform float _Glitter;
in vec4 vUv;
in vec3 vSurface;
#endif

#ifndef VERTEX
// `tilt` is the normal as seen from above; `openness` falls from 1 in creases and dents.
vec3 Shade(vec3 base, float mixedIn, vec2 tilt, float openness, vec3 probe) {
    // Light that has passed through the slime twice is its colour squared: shade is richer, never greyer.
    vec3 deep = base * base * vec3(_Shade);
    float light = mix(probe.x, probe.z, _Metal) * openness;
    vec3 body = mix(deep, base, clamp(light * 1.6f - 0.25f, -0.3f, 1.0f));
    body += (1.0f - body) * (base * 0.8f + 0.2f) * (max(light - 0.78f, 0.0f) * (1.5f + 2.5f * _Metal));

    vec3 film = abs(fract(vec3(0.0f, 0.33f, 0.67f) + (tilt.x * 0.7f - tilt.y * 1.1f + openness)) * 2.0f - 1.0f);
    body += (film * film * (3.0f - 2.0f * film) - 0.5f) * _Sheen;

    float twinkle = probe.z * probe.z;
    return mix(body, base * (0.55f + twinkle) + 0.5f * twinkle * twinkle, mixedIn * _Glitter);
}

float Highlight(float openness, vec3 probe) {
    return probe.y * _Gloss * min(openness * 1.4f, 1.0f);
}

// The premultiplied pixel of a slime that lies over a backdrop of a known colour. Over the bare backdrop it comes out
// very nearly as an opaque slime would, however clear it is, and whatever hangs in between takes on its light and shade.
vec4 OverBackdrop(vec3 body, float highlight, vec3 backdrop, float opacity) {
    vec3 lit = clamp(body / max(backdrop, 0.01f), 0.0f, 1.0f);
    float light = mix(min(min(lit.x, lit.y), lit.z), max(max(lit.x, lit.y), lit.z), 0.4f);
    float through = (1.0f - opacity * sqrt(opacity)) * light;
    return mix(vec4(max(body - backdrop * through, 0.0f), 1.0f - through), vec4(1.0f), highlight);
}
#endif

#ifdef FRAGMENT
const float DENT_SHADE = 0.2;

void main() {
    vec4 colour = texture(_MainTex, vUv.xy);
    vec3 detail = texture(_DetailTex, vUv.zw).rgb;
    vec2 tilt = vSurface.xy + detail.xy * 2.0 - 1.0;
    vec3 probe = texture(_ProbeTex, tilt * 0.5 + 0.5).rgb;
    float openness = detail.z / (1.0 + DENT_SHADE * max(vSurface.z, 0.0));

    // A user's slime comes with its colour times its glow in all four channels.
    float glow = _EmissionColor.a;
    vec3 tint = glow > 0.0 ? _EmissionColor.rgb / glow : vec3(1.0);
    float mixedIn = 1.0 - colour.a;
    vec3 base = colour.rgb * _Color.rgb * mix(tint, vec3(1.0), mixedIn);

    vec3 body = Shade(base, mixedIn, tilt, openness, probe);
    body += (1.0 - body) * _EmissionColor.rgb * 0.2;
    fragColor = OverBackdrop(min(body, 1.0), Highlight(openness, probe), _Backdrop.rgb * tint, max(_Color.a, mixedIn));
}
#endif
