// Places a corner of a shadow, laid on the ground already, a little above it.
layout(location = 0) in vec2 ground;

uniform mat4 worldToClip;

// Above the lines painted on the ground.
const float kShadowHeight = 0.04;

void main() {
    gl_Position = worldToClip * vec4(ground.x, kShadowHeight, ground.y, 1.0);
}
