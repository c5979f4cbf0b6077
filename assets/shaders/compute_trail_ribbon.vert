// Each instance is one trail.
#include "compute_trail_records.glsl"

layout(std430, binding = 0) readonly buffer _IndexBuffer { uint indices[]; };
layout(std430, binding = 1) readonly buffer _VertexBuffer { Vertex vertices[]; };
#ifdef COMPUTE_TRAIL_INDEX_ON
layout(std430, binding = 2) readonly buffer _TrailIndexBuffer { int listed[]; };
#endif

uniform mat4 worldToClip;
uniform int _VertexNumPerTrail;
uniform vec4 _Color;

out vec4 shade;

void main() {
#ifdef COMPUTE_TRAIL_INDEX_ON
    int trail = listed[gl_InstanceID];
#else
    int trail = gl_InstanceID;
#endif
    Vertex vertex = vertices[trail * _VertexNumPerTrail + int(indices[gl_VertexID])];
    gl_Position = worldToClip * vec4(vertex.x, vertex.y, vertex.z, 1.0);
    // A node's own colour tints the trail as far as its alpha says; u is the node's age.
    vec3 color = _Color.rgb * mix(vec3(1.0), vec3(vertex.r, vertex.g, vertex.b), vertex.a);
    shade = vec4(color, 1.0) * _Color.a * (1.0 - vertex.u);
}
