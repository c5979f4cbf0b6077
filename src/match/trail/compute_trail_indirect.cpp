/*
 * Runs the compute passes that extend many trails each frame and, in the culling class, one more
 * set of passes for each known camera. The subclass supplies the heads through
 * `UpdateInputBuffer`; the kernels then work on buffers that stay on the device. `Draw` and
 * `UpdateVertex` cooperate through `_cameraDatas`: drawing records a camera, the next update culls
 * for it, and later draws use the resulting list and arguments.
 */
#include "match/trail/compute_trail_indirect.h"

#include "engine/render/camera.h"
#include "engine/render/view.h"

namespace quendrix::match {
namespace {

// `MakeBuffer` uses these sizes as the stride, so they must match the shader's records: 4 + 4
// bytes, and 12 + 16 bytes with no padding.
static_assert(sizeof(ComputeTrailIndirect::Trail) == 8 && sizeof(ComputeTrailIndirect::InputData) == 28);

/// Those of the left, right, bottom and top planes: the four x, then the four y, then the four z.
std::vector<float> SideNormals(const engine::Viewpoint& eye) {
    std::vector<float> normals;
    // With the axis in the outer loop, a value sits at axis * 4 + plane: the y of the right plane
    // is at 1 * 4 + 1 = 5.
    for (int axis = 0; axis < 3; ++axis) {
        for (int plane = 0; plane < 4; ++plane) {
            normals.push_back(engine::Normalized(engine::Vec3(eye.Planes()[plane]))[axis]);
        }
    }
    return normals;
}

} // namespace

void ComputeTrailIndirect::InitBuffer() {
    ComputeTrailBase::InitBuffer();
    _trailBuffer = MakeBuffer<Trail>(TrailNumMax());
    _inputBuffer = MakeBuffer<InputData>(TrailNumMax());
}

void ComputeTrailIndirect::UpdateVertex() {
    // A skipped frame dispatches nothing here, so the nodes and vertices stay as the last frame
    // left them.
    if (!UpdateInputBuffer()) {
        return;
    }
    engine::ComputeShader shader = CommonShader(_cs);
    shader.inputs.insert({{"_InputBuffer", _inputBuffer},
                          {"_TrailBufferW", _trailBuffer},
                          {"_NodeBufferW", _nodeBuffer},
                          {"_TrailBuffer", _trailBuffer}});
    // The group count rounds up, so 33 trails take (33 + 31) / 32 = 2 groups. This pass is sized
    // by trails, the next one by nodes.
    shader.Dispatch("AddNode", GroupsFor(TrailNumMax(), kGroupWidth));
    shader.Dispatch("CreateWidth", GroupsFor(_nodeBuffer->Count(), kGroupWidth));
}

void ComputeTrailIndirectCulling::Describe(engine::Fields& fields) {
    ComputeTrailIndirect::Describe(fields);
    fields.Required("cullingCS", _cullingCS);
    fields.Optional("cullingEnable", _cullingEnable);
}

void ComputeTrailIndirectCulling::UpdateVertex() {
    // Nodes are added first, so that culling tests this frame's trails and not the last frame's.
    ComputeTrailIndirect::UpdateVertex();
    // Entries whose camera is gone must leave before the loop, which dereferences every camera
    // that remains.
    std::erase_if(_cameraDatas, [](const Data& data) { return !data.camera; });
    for (Data& data : _cameraDatas) {
        if (data.camera->IsActiveAndEnabled()) {
            Cull(data);
        }
    }
}

void ComputeTrailIndirectCulling::Cull(Data& data) const {
    // The three buffers are made together, so `Draw` needs to test just this one to know that the
    // camera has been culled for.
    if (!data.trailIsInViews) {
        data.trailIsInViews = MakeBuffer<int>(TrailNumMax());
        data.trailIsInViewsAppend = MakeBuffer<int>(TrailNumMax());
        data.trailIsInViewArgs = MakeBuffer<int>(4);
    }
    // Written afresh for each cull, so that the count of visible trails starts from zero. With 10
    // nodes per trail, the first value is (10 - 1) * 6 = 54 indices.
    data.trailIsInViewArgs->SetData(std::array{IndexNumPerTrail(), 0, 0, 0});

    const engine::Viewpoint eye = data.camera->Eye();
    engine::ComputeShader shader = CommonShader(_cullingCS);
    // Assigned, so that it replaces any position that `CommonShader` has set under this name.
    shader.inputs["_CameraPos"] = engine::Vec4(eye.Position(), 0);
    shader.inputs.insert({{"_CameraFrustumNormals", SideNormals(eye)},
                          {"_IsInViewW", data.trailIsInViews},
                          {"_IsInView", data.trailIsInViews},
                          {"_IsInViewAppend", data.trailIsInViewsAppend},
                          {"_IsInViewArgs", data.trailIsInViewArgs}});
    // The order matters: the marks of all trails are cleared, the nodes then mark their trails,
    // and the marked trails are gathered last.
    shader.Dispatch("ClearIsInView", GroupsFor(TrailNumMax(), kGroupWidth));
    shader.Dispatch("UpdateIsInView", GroupsFor(_nodeBuffer->Count(), kGroupWidth));
    shader.Dispatch("UpdateTrailAppend", GroupsFor(TrailNumMax(), kGroupWidth));
}

void ComputeTrailIndirectCulling::Draw(engine::View& view) const {
    if (!_cullingEnable) {
        ComputeTrailIndirect::Draw(view);
        return;
    }
    const auto data =
        std::ranges::find_if(_cameraDatas, [&](const Data& known) { return known.camera == view.camera; });
    // Adding an entry may move the vector's storage, so `data` must not be used after it.
    if (data == _cameraDatas.end()) {
        _cameraDatas.push_back({.camera = view.camera});
    } else if (data->trailIsInViews) {
        engine::ProceduralDraw draw = CommonDraw();
        draw.keywords = {"COMPUTE_TRAIL_INDEX_ON"};
        draw.inputs["_TrailIndexBuffer"] = data->trailIsInViewsAppend;
        draw.arguments = data->trailIsInViewArgs;
        view.procedural.push_back(std::move(draw));
    }
}

} // namespace quendrix::match
