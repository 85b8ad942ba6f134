// Balls and solid decorations, seen from above. _MainTex is a lit sphere of the material, looked up by the normal.

#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = normalize(mat3(aModel) * aNormal).xz * 0.5 + 0.5;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 vUv;

void main() {
    fragColor = vec4(texture(_MainTex, vUv).rgb, 1.0);
}
#endif
