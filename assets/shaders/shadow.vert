// Flattens a mesh along the sunlight onto the ground.
#include "pose.glsl"

uniform vec2 slant;

// Above the lines painted on the ground.
const float kShadowHeight = 0.04;

void main() {
    vec3 world = WorldPosition();
    vec2 ground = world.xz + slant * max(world.y, 0.0);
    gl_Position = worldToClip * vec4(ground.x, kShadowHeight, ground.y, 1.0);
}
