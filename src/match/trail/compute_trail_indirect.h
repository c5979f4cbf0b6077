#pragma once

#include <vector>

#include "match/trail/compute_trail_base.h"

namespace quendrix::engine {
class Camera;
}

namespace quendrix::match {

/// Many trails, whose heads a subclass supplies in each frame. Its shader is `compute_trail_indirect`.
class ComputeTrailIndirect : public ComputeTrailBase {
public:
    struct Trail {
        float startTime = 0;
        int totalInputNum = 0;
    };

    struct InputData {
        engine::Vec3 position{0};
        engine::Vec4 color{0};
    };

protected:
    static constexpr int kGroupWidth = 32;

    /// Fills `_inputBuffer` with one record for each trail, or returns false to skip the frame.
    virtual bool UpdateInputBuffer() = 0;

    void InitBuffer() override;
    void UpdateVertex() override;

    Buffer _inputBuffer;

private:
    Buffer _trailBuffer;
};

/// Draws, for each camera, only the trails that have a node in its sight. A camera sees none in its first picture.
class ComputeTrailIndirectCulling : public ComputeTrailIndirect {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void UpdateVertex() override;
    void Draw(engine::View& view) const override;

private:
    /// The buffers are made in the frame after the camera was first seen.
    struct Data {
        engine::Ref<const engine::Camera> camera;
        Buffer trailIsInViews;
        /// The numbers of the trails in sight, which the second of the draw arguments counts.
        Buffer trailIsInViewsAppend;
        Buffer trailIsInViewArgs;
    };

    void Cull(Data& data) const;

    std::string _cullingCS;
    bool _cullingEnable = true;
    /// Drawing is how a camera becomes known.
    mutable std::vector<Data> _cameraDatas;
};

} // namespace quendrix::match
