// Copies a drawn view to where it is shown. SMOOTHED blurs along the edges it finds on the way; OVERLAID lays the
// interface over it.
uniform sampler2D picture;
uniform vec2 pixel;
#ifdef OVERLAID
// Of the size of what is shown, its colours multiplied by their alpha already; `origin` is its corner in the window.
uniform sampler2D overlay;
uniform vec2 origin;
#endif

in vec2 texel;
out vec4 result;

vec4 Read(vec2 offset) {
    return textureLod(picture, texel + offset * pixel, 0.0);
}

vec2 Change(vec2 value) {
    return vec2(dFdx(value.x), dFdy(value.y));
}

// Pixels are shaded in blocks of two by two, which can see each other's values. So if each reads its own outer
// corner, one read for each pixel covers the block and all that surrounds it.
vec2 BrightnessSlope() {
    vec2 axes = sign(Change(texel));
    vec2 parity = floor(fract(gl_FragCoord.xy * 0.5) * 2.0);
    vec2 outward = (parity - 0.5) * Change(parity) * axes;
    return Change(vec2(dot(Read(outward).rgb, vec3(0.4, 0.45, 0.15)))) * axes;
}

void main() {
#ifdef SMOOTHED
    vec2 slope = BrightnessSlope();
    vec2 along = vec2(-slope.y, slope.x) / (min(abs(slope.x), abs(slope.y)) + 0.03);
    along = clamp(along, -2.5, 2.5) * 0.3;
    result = 0.5 * (Read(-along) + Read(along));
#else
    result = Read(vec2(0.0));
#endif
#ifdef OVERLAID
    vec4 over = texelFetch(overlay, ivec2(gl_FragCoord.xy - origin), 0);
    result = over + (1.0 - over.a) * result;
#endif
}
