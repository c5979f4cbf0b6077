/*
 * Keeps the buffers and the frame cycle that trails have in common. The first late update creates
 * the buffers, and each one then works out how many nodes are due and lets the derived class
 * update the vertices through UpdateVertex. Drawing reads the vertex buffer as an indexed ribbon,
 * with one instance per trail, and is skipped until the buffers exist.
 */
#include "match/trail/compute_trail_base.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"

namespace quendrix::match {

using engine::Time;
using engine::Vec4;

// The records go into GPU buffers as they are, so a change to their layout has to be matched in
// the shaders.
static_assert(sizeof(ComputeTrailBase::Node) == 32 && sizeof(ComputeTrailBase::Vertex) == 36);

void ComputeTrailBase::Describe(engine::Fields& fields) {
    fields.Required("cs", _cs);
    fields.Optional("color", _color);
    fields.Optional("life", _life);
    fields.Optional("inputPerSec", _inputPerSec);
    fields.Optional("inputNumMax", _inputNumMax);
    fields.Optional("lerpType", _lerpType);
    fields.Optional("minNodeDistance", _minNodeDistance);
    fields.Optional("startWidth", _startWidth);
    fields.Optional("endWidth", _endWidth);
    fields.Optional("draw", _draw);
    // Worked out only after life and rate have been read. A life of 2 s at 60 nodes per second
    // gives 120, so one frame may add at most 119.
    _nodeNumPerTrail = engine::CeilToInt(_life * _inputPerSec);
    if (_inputNumMax < 1 || _nodeNumPerTrail <= _inputNumMax) {
        fields.Fail("a trail must hold more nodes than one frame adds");
    }
}

void ComputeTrailBase::InitBuffer() {
    _nodeBuffer = MakeBuffer<Node>(TrailNumMax() * _nodeNumPerTrail);
    _vertexBuffer = MakeBuffer<Vertex>(2 * _nodeBuffer->Count());

    std::vector<std::uint32_t> indices;
    // Each node has two vertices, and each step joins one pair to the next with two triangles: 0 1
    // 2 and 2 1 3, then 2 3 4 and 4 3 5.
    for (std::uint32_t first = 0; std::ssize(indices) < IndexNumPerTrail(); first += 2) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    _indexBuffer = MakeBuffer<std::uint32_t>(IndexNumPerTrail());
    _indexBuffer->SetData(indices);
}

void ComputeTrailBase::OnLateUpdate() {
    if (!_nodeBuffer) {
        InitBuffer();
    }
    // Carries over the fraction that was not used, so the rate holds on average. At 1.5 nodes per
    // frame, starting from 0, the values run 1.5, 2.0, 1.5, which gives 1, 2 and 1 whole nodes.
    _inputNumCurrent = Time::DeltaTime() * _inputPerSec + glm::fract(_inputNumCurrent);
    UpdateVertex();
}

engine::ComputeShader ComputeTrailBase::CommonShader(const std::string& name) const {
    const engine::Camera* camera = engine::Camera::Main();
    return {name,
            {{"_TrailNum", TrailNumMax()},
             {"_NodeNumPerTrail", _nodeNumPerTrail},
             {"_InputNodeNum", std::min(_inputNumMax, engine::FloorToInt(_inputNumCurrent))},
             {"_MinNodeDistance", _minNodeDistance},
             {"_Time", static_cast<float>(Time::Now())},
             {"_Life", _life},
             {"_CameraPos", camera != nullptr ? Vec4(camera->GetObject().Position(), 0) : Vec4(0)},
             {"_StartWidth", _startWidth},
             {"_EndWidth", _endWidth},
             {"_NodeBuffer", _nodeBuffer},
             {"_VertexBuffer", _vertexBuffer}}};
}

void ComputeTrailBase::Submit(engine::View& view) const {
    if (_draw && _nodeBuffer) {
        Draw(view);
    }
}

void ComputeTrailBase::Draw(engine::View& view) const {
    view.procedural.push_back(CommonDraw());
}

engine::ProceduralDraw ComputeTrailBase::CommonDraw() const {
    return {.shader = "compute_trail_ribbon",
            .inputs = {{"_Color", Vec4(_color.r, _color.g, _color.b, _color.a)},
                       {"_VertexNumPerTrail", 2 * _nodeNumPerTrail},
                       {"_IndexBuffer", _indexBuffer},
                       {"_VertexBuffer", _vertexBuffer}},
            .vertexCount = IndexNumPerTrail(),
            .instanceCount = TrailNumMax()};
}

} // namespace quendrix::match
