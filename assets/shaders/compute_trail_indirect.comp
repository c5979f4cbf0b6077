// Many trails: AddNode has a thread for each trail, CreateWidth one for each node.
#include "compute_trail_records.glsl"

struct Trail {
    float startTime;
    int totalInputNum;
};

layout(local_size_x = 32) in;

uniform int _TrailNum;
uniform int _NodeNumPerTrail;
uniform float _Time;

int SlotOf(int trail, int number) {
    return trail * _NodeNumPerTrail + number % _NodeNumPerTrail;
}

#ifdef KERNEL_AddNode
struct InputData {
    float x, y, z, r, g, b, a;
};

layout(std430, binding = 0) readonly buffer _InputBuffer { InputData heads[]; };
layout(std430, binding = 1) buffer _NodeBufferW { Node nodes[]; };
layout(std430, binding = 2) buffer _TrailBufferW { Trail trails[]; };

uniform int _InputNodeNum;
uniform float _MinNodeDistance;

void main() {
    int trail = int(gl_GlobalInvocationID.x);
    if (trail >= _TrailNum) {
        return;
    }
    InputData data = heads[trail];
    Node head = Node(vec3(data.x, data.y, data.z), _Time, vec4(data.r, data.g, data.b, data.a));
    int total = trails[trail].totalInputNum;
    if (total == 0) {
        nodes[SlotOf(trail, 0)] = head;
        trails[trail] = Trail(_Time, 1);
        return;
    }
    Node last = nodes[SlotOf(trail, total - 1)];
    if (distance(head.pos, last.pos) > _MinNodeDistance) {
        for (int i = 0; i < _InputNodeNum; ++i) {
            float t = float(i + 1) / float(_InputNodeNum);
            nodes[SlotOf(trail, total + i)] = Node(mix(last.pos, head.pos, t), mix(last.time, _Time, t), head.color);
        }
        trails[trail].totalInputNum = total + _InputNodeNum;
    }
}
#endif

#ifdef KERNEL_CreateWidth
layout(std430, binding = 1) readonly buffer _NodeBuffer { Node nodes[]; };
layout(std430, binding = 2) readonly buffer _TrailBuffer { Trail trails[]; };

#include "compute_trail_width.glsl"

Node NodeAt(int trail, int number) {
    return nodes[SlotOf(trail, number)];
}

void main() {
    int index = int(gl_GlobalInvocationID.x);
    int trail = index / _NodeNumPerTrail;
    if (trail < _TrailNum) {
        CreateWidth(trail, index % _NodeNumPerTrail, trails[trail].totalInputNum - 1, _NodeNumPerTrail);
    }
}
#endif
