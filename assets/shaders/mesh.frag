// Colours leave every shader multiplied by their alpha.
#include "light.glsl"

in vec4 shade;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;
uniform mat3 palette;
#endif
#ifdef GLOSSY
in vec3 facing;
in vec3 viewing;
uniform float gloss;
uniform float glow;
#elif defined(TEXTURED)
in float rim;
#endif

out vec4 result;

void main() {
    result = shade;
#ifdef TEXTURED
    vec4 paint = texture(picture, texel);
    result *= vec4(palette * paint.rgb, paint.a);
#endif
#ifdef GLOSSY
    vec3 normal = normalize(facing);
    vec3 toEye = normalize(viewing);
    float highlight = smoothstep(0.93, 0.995, dot(normal, normalize(toEye + toSun)));
    vec3 shine = Rim(normal, toEye) + vec3(0.5 * gloss * highlight * highlight);
    result.rgb = mix(result.rgb * Diffuse(normal) + shine * result.a, result.rgb, glow);
#elif defined(TEXTURED)
    result.rgb += fillLight * rim * result.a;
#endif
}
