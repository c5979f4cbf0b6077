// Turns nodes into pairs of vertices. Nodes are kept in a ring, but their vertices run from the head to the tail, so
// that the ribbon has no seam. The includer defines NodeAt.
layout(std430, binding = 3) writeonly buffer _VertexBuffer { Vertex vertices[]; };

uniform float _Life;
uniform float _StartWidth;
uniform float _EndWidth;
uniform vec4 _CameraPos;

Node NodeAt(int trail, int number);

Vertex MakeVertex(vec3 at, float age, float across, vec4 color) {
    return Vertex(at.x, at.y, at.z, age, across, color.r, color.g, color.b, color.a);
}

// Writes the pair that is `rank` places behind the head, which is the node numbered `newest`.
void CreateWidth(int trail, int rank, int newest, int capacity) {
    int oldest = max(newest - capacity + 1, 0);
    int number = max(newest - rank, oldest);
    Node node = NodeAt(trail, number);
    vec3 along = NodeAt(trail, min(number + 1, newest)).pos - NodeAt(trail, max(number - 1, oldest)).pos;
    vec3 side = cross(along, _CameraPos.xyz - node.pos);
    float age = clamp((_Time - node.time) / _Life, 0.0, 1.0);
    side *= 0.5 * mix(_StartWidth, _EndWidth, age) / max(length(side), 1e-6);

    int first = 2 * (trail * capacity + rank);
    vertices[first] = MakeVertex(node.pos - side, age, 0.0, node.color);
    vertices[first + 1] = MakeVertex(node.pos + side, age, 1.0, node.color);
}
