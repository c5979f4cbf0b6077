// The records of match/trail/compute_trail_base.h. A vertex is spelt out in floats, which are packed without gaps.
struct Node {
    vec3 pos;
    float time;
    vec4 color;
};

struct Vertex {
    float x, y, z, u, v, r, g, b, a;
};
