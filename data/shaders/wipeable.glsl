// Mist or frost (_MainTex) that is gone wherever _MaskTex is red, with a ridge of it pushed up along the wiped edge.

#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = aUv;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Ridge;
// How far the layer's own bright parts hold out against the finger.
uniform float _Crumble;
in vec2 vUv;

void main() {
    vec3 layer = texture(_MainTex, vUv).rgb;
    float mask = texture(_MaskTex, vUv).r;
    float wiped = mask + (0.6 - layer.g) * _Crumble * mask * (1.0 - mask);
    float left = 1.0 - smoothstep(0.55, 0.7, wiped);
    float ridge = smoothstep(0.1, 0.5, wiped) * _Ridge.a;
    float shadow = 0.3 * (1.0 - smoothstep(0.6, 1.0, wiped));
    fragColor = vec4(mix(layer, _Ridge.rgb, ridge) * left, max(left, shadow));
}
#endif
