// Copies a drawn view to where it is shown. SMOOTHED blurs along the edges it finds on the way.
uniform sampler2D picture;
uniform vec2 pixel;

in vec2 texel;
out vec4 result;

#ifdef SMOOTHED
float Brightness(vec2 offset) {
    return dot(textureLod(picture, texel + offset * pixel, 0.0).rgb, vec3(0.4, 0.45, 0.15));
}
#endif

void main() {
#ifdef SMOOTHED
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(-0.5, 0.5)) - Brightness(vec2(0.5, -0.5));
    vec2 along = vec2(rising + falling, falling - rising);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.35 * pixel;
    result = 0.5 * (textureLod(picture, texel - along, 0.0) + textureLod(picture, texel + along, 0.0));
#else
    result = textureLod(picture, texel, 0.0);
#endif
}
