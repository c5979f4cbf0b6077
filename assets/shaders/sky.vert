#include "cover.glsl"

uniform vec3 ahead;
uniform vec3 right;
uniform vec3 up;

out vec3 ray;

void main() {
    vec2 corner = CoverCorner();
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = ahead + right * corner.x + up * corner.y;
}
