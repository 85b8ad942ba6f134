// Gives every pixel the share of the mask (_MainTex) that is wiped. Meant for a target of one pixel.

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

const int SAMPLES_ACROSS = 24;

void main() {
    float wiped = 0.0;
    for (int y = 0; y < SAMPLES_ACROSS; ++y) {
        for (int x = 0; x < SAMPLES_ACROSS; ++x) {
            wiped += step(0.6, textureLod(_MainTex, (vec2(x, y) + 0.5) / float(SAMPLES_ACROSS), 0.0).r);
        }
    }
    fragColor = vec4(vec3(wiped / float(SAMPLES_ACROSS * SAMPLES_ACROSS)), 1.0);
}
#endif
