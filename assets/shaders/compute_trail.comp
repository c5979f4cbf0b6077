// One trail. Its only kernel, CreateWidth, also stores the frame's new nodes.
#include "compute_trail_records.glsl"

layout(local_size_x = 16) in;
layout(std430, binding = 0) readonly buffer _InputBuffer { Node added[]; };
layout(std430, binding = 1) buffer _NodeBuffer { Node nodes[]; };

uniform int _InputNum;
uniform int _TotalInputIdx;
uniform int _BufferSize;
uniform float _Time;

#include "compute_trail_width.glsl"

// A new node is read from the input, because the thread that stores it may not have run yet.
Node NodeAt(int trail, int number) {
    int index = number - (_TotalInputIdx - _InputNum + 1);
    if (index >= 0) {
        return added[index];
    }
    return nodes[number % _BufferSize];
}

void main() {
    int rank = int(gl_GlobalInvocationID.x);
    if (rank < _InputNum) {
        nodes[(_TotalInputIdx - rank) % _BufferSize] = added[_InputNum - 1 - rank];
    }
    if (rank < _BufferSize) {
        CreateWidth(0, rank, _TotalInputIdx, _BufferSize);
    }
}
