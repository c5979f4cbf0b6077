// Matte things are lit here, once for each vertex; GLOSSY ones for each pixel.
#include "pose.glsl"
#include "light.glsl"

layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat3 normalToWorld;
uniform vec3 eye;
uniform vec4 tint;
uniform vec2 tiling;
uniform float glow;
uniform bool twoSided;

out vec4 shade;
#ifdef TEXTURED
out vec2 texel;
#endif
#ifdef GLOSSY
out vec3 facing;
out vec3 viewing;
#elif defined(TEXTURED)
// The rim's strength alone: its colour, the fill light, is the same all over, and each value handed on costs the
// renderer more for every triangle it sets up.
out float rim;
#endif

void main() {
    vec3 world = WorldPosition();
    gl_Position = worldToClip * vec4(world, 1.0);
    vec3 toEye = normalize(eye - world);
    vec3 outward = normalize(normalToWorld * normal);
    outward = twoSided && dot(outward, toEye) < 0.0 ? -outward : outward;
    shade = color * tint;
#ifdef GLOSSY
    facing = outward;
    viewing = toEye;
#else
    shade.rgb *= mix(Diffuse(outward), vec3(1.0), glow);
#ifdef TEXTURED
    rim = RimStrength(outward, toEye) * (1.0 - glow);
#else
    shade.rgb += Rim(outward, toEye) * (1.0 - glow);
#endif
#endif
    shade.rgb *= shade.a;
#ifdef TEXTURED
    texel = uv * tiling;
#endif
}
