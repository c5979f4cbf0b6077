// Places a mesh's vertex in the world.
layout(location = 0) in vec3 position;
layout(location = 4) in vec2 hop;

uniform mat4 worldToClip;
uniform mat4 toWorld;
uniform float cheer;
uniform float beat;

vec3 WorldPosition() {
    float t = fract(beat + hop.y);
    float lift = hop.x * cheer * 4.0 * t * (1.0 - t);
    return (toWorld * vec4(position.x, position.y + lift, position.z, 1.0)).xyz;
}
