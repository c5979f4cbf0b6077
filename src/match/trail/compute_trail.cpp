/*
 * Records the path of one object as timed nodes and passes them to the compute shader. Each frame
 * UpdateVertex collects the nodes since the last logged position, if the object has moved far
 * enough, and Upload adds them to the running index and dispatches.
 */
#include "match/trail/compute_trail.h"

#include "engine/core/time.h"

namespace quendrix::match {
namespace {

constexpr int kGroupWidth = 16;

} // namespace

void ComputeTrail::InitBuffer() {
    ComputeTrailBase::InitBuffer();
    _inputBuffer = MakeBuffer<Node>(_inputNumMax);
}

void ComputeTrail::UpdateVertex() {
    std::vector<Node> nodes;
    // Shorter moves are not logged and leave _last alone, so slow movement adds up until it passes
    // the threshold.
    if (const engine::Vec3 position = GetObject().Position(); glm::distance(position, _last) > _minNodeDistance) {
        nodes = NodesTo(position);
        // Must follow NodesTo, which still needs both old positions.
        _previous = std::exchange(_last, position);
    }
    Upload(nodes);
}

std::vector<ComputeTrailBase::Node> ComputeTrail::NodesTo(const engine::Vec3& position) const {
    const float now = static_cast<float>(engine::Time::Now());
    const float frameTime = engine::Time::DeltaTime();
    const int count = std::min(_inputNumMax, engine::FloorToInt(frameTime * _inputPerSec));
    std::vector<Node> nodes;
    // A frame of 0.25 s at 16 nodes per second gives a count of 4: three nodes at t 0.25, 0.5 and
    // 0.75, the first dated 0.1875 s back, then the position itself. A count of 0 or 1 leaves only
    // the position.
    for (int index = 1; index < count; ++index) {
        const float t = static_cast<float>(index) / static_cast<float>(count);
        const bool curved = _lerpType == LerpType::Spline && _previous;
        nodes.push_back(
            {curved ? ComputeTrailSpline::CatmullRom(t, *_previous, _last, position) : engine::Lerp(_last, position, t),
             now - frameTime * (1 - t)});
    }
    nodes.push_back({position, now});
    return nodes;
}

void ComputeTrail::Upload(const std::vector<Node>& nodes) {
    const int count = static_cast<int>(nodes.size());
    if (count > 0) {
        _inputBuffer->SetData(nodes);
        _totalInputIdx += count;
    }
    // The index stays at -1 until the first node exists. After that the shader runs even in frames
    // without new nodes.
    if (_totalInputIdx < 0) {
        return;
    }
    engine::ComputeShader shader = CommonShader(_cs);
    shader.inputs.insert({{"_InputNum", count},
                          {"_TotalInputIdx", _totalInputIdx},
                          {"_BufferSize", _nodeNumPerTrail},
                          {"_InputBuffer", _inputBuffer}});
    shader.Dispatch("CreateWidth", GroupsFor(_nodeBuffer->Count(), kGroupWidth));
}

} // namespace quendrix::match
