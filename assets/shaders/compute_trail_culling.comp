// Lists the trails that have a living node in a camera's sight, and counts them in the draw's arguments.
#include "compute_trail_records.glsl"

layout(local_size_x = 32) in;

uniform int _TrailNum;

#ifdef KERNEL_UpdateTrailAppend
layout(std430, binding = 0) readonly buffer _IsInView { int isInView[]; };
layout(std430, binding = 1) writeonly buffer _IsInViewAppend { int listed[]; };
layout(std430, binding = 2) buffer _IsInViewArgs { int arguments[]; };

void main() {
    int trail = int(gl_GlobalInvocationID.x);
    if (trail < _TrailNum && isInView[trail] != 0) {
        listed[atomicAdd(arguments[1], 1)] = trail;
    }
}
#else
layout(std430, binding = 0) writeonly buffer _IsInViewW { int isInView[]; };
#endif

#ifdef KERNEL_ClearIsInView
void main() {
    int trail = int(gl_GlobalInvocationID.x);
    if (trail < _TrailNum) {
        isInView[trail] = 0;
    }
}
#endif

#ifdef KERNEL_UpdateIsInView
layout(std430, binding = 1) readonly buffer _NodeBuffer { Node nodes[]; };

uniform int _NodeNumPerTrail;
uniform float _Time;
uniform float _Life;
uniform float _StartWidth;
uniform float _EndWidth;
uniform vec4 _CameraPos;
uniform float _CameraFrustumNormals[12];

bool IsInSight(vec3 point) {
    for (int i = 0; i < 4; ++i) {
        vec3 normal = vec3(_CameraFrustumNormals[i], _CameraFrustumNormals[4 + i], _CameraFrustumNormals[8 + i]);
        if (dot(normal, point - _CameraPos.xyz) < -0.5 * max(_StartWidth, _EndWidth)) {
            return false;
        }
    }
    return true;
}

void main() {
    int index = int(gl_GlobalInvocationID.x);
    int trail = index / _NodeNumPerTrail;
    // A node that was never written has a time of 0.
    if (trail < _TrailNum && nodes[index].time > max(_Time - _Life, 0.0) && IsInSight(nodes[index].pos)) {
        isInView[trail] = 1;
    }
}
#endif
