// The plain colour behind a see-through slime.

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;

void main() {
    fragColor = vec4(_Color.rgb, 1.0);
}
#endif
