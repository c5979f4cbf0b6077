layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 edge;

uniform mat4 toClip;

out vec2 texel;
out vec4 tint;
#ifdef TEXTURED
// A page of glyphs is placed in texels, since it grows as it fills; a picture is placed across its whole size.
uniform vec2 uvScale;
flat out vec2 cut;
#endif
#ifdef MASKED
uniform mat3 toMask;
out vec2 inMask;
#endif

void main() {
    gl_Position = toClip * vec4(position, 0.0, 1.0);
#ifdef TEXTURED
    texel = uv * uvScale;
#else
    texel = uv;
#endif
    tint = vec4(color.rgb, 1.0) * color.a;
#ifdef TEXTURED
    cut = edge;
#endif
#ifdef MASKED
    inMask = (toMask * vec3(position, 1.0)).xy;
#endif
}
