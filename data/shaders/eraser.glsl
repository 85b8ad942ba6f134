// One stamp of a wiping finger, drawn into a mask.

#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = aUv;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 vUv;

void main() {
    // Stamps pile up a hundred deep along a stroke, so only a very faint fringe leaves the edge soft.
    float pressure = texture(_MainTex, vUv).a;
    fragColor = vec4(pressure * pressure * pressure);
}
#endif
