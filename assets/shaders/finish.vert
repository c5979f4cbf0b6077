#include "cover.glsl"

// -1 turns the picture over: a texture has its top row first.
uniform float upright;

out vec2 texel;

void main() {
    vec2 corner = CoverCorner();
    gl_Position = vec4(corner, 0.0, 1.0);
    texel = vec2(corner.x, corner.y * upright) * 0.5 + 0.5;
}
