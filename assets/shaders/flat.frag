in vec2 texel;
in vec4 tint;
out vec4 result;

uniform sampler2D picture;

#ifdef TEXTURED
// A page of glyphs, cut from its distance field, rather than a picture. One program draws both, since the renderer
// keeps close to a megabyte for each program that it has built.
uniform bool glyphs;
flat in vec2 cut;
// How far the distance field falls from one texel to the next.
const float kFieldSlope = 1.0 / 16.0;
#endif

#ifdef MASKED
in vec2 inMask;
uniform sampler2D mask;
// Each is left, bottom, right, top: the rectangle and its middle as drawn, and the middle in the picture.
uniform vec4 maskOuter;
uniform vec4 maskInner;
uniform vec4 maskMiddle;

vec2 Progress(vec2 from, vec2 to) {
    return clamp((inMask - from) / max(to - from, 1e-4), 0.0, 1.0);
}

float Mask() {
    vec2 at = Progress(maskOuter.xy, maskInner.xy) * maskMiddle.xy +
              Progress(maskInner.xy, maskInner.zw) * (maskMiddle.zw - maskMiddle.xy) +
              Progress(maskInner.zw, maskOuter.zw) * (1.0 - maskMiddle.zw);
    return texture(mask, vec2(at.x, 1.0 - at.y)).a;
}
#endif

void main() {
    result = tint;
#ifdef TEXTURED
    // Leans towards the sharper of two mipmaps. A page of glyphs has none, so the lean leaves its read as it is.
    vec4 paint = texture(picture, texel, -0.3);
    float pixel = length(vec2(dFdx(texel.x), dFdy(texel.x))) * float(textureSize(picture, 0).x) * kFieldSlope;
    float ink = clamp((paint.r - cut.x) / (pixel + cut.y + 1e-4) + 0.5, 0.0, 1.0);
    result *= glyphs ? vec4(ink) : paint;
#endif
#ifdef MASKED
    result *= Mask();
#endif
}
