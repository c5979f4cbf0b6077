#pragma once

#include <optional>
#include <vector>

#include "match/trail/compute_trail_base.h"

namespace quendrix::match {

struct ComputeTrailSpline {
    /// The point at `t` on the way from `last` to `next`, on the parabola that also goes through `previous`.
    static engine::Vec3 CatmullRom(float t, const engine::Vec3& previous, const engine::Vec3& last,
                                   const engine::Vec3& next) {
        return last + 0.5F * ((next - previous) * t + (next + previous - 2.0F * last) * t * t);
    }
};

/// One trail, along the path of its own object.
class ComputeTrail final : public ComputeTrailBase {
private:
    void OnStart() override { _last = GetObject().Position(); }

    int TrailNumMax() const override { return 1; }
    void InitBuffer() override;
    void UpdateVertex() override;

    /// The nodes that lead from the last logged position to this one, oldest first.
    std::vector<Node> NodesTo(const engine::Vec3& position) const;
    void Upload(const std::vector<Node>& nodes);

    /// The last two logged positions.
    engine::Vec3 _last{0};
    std::optional<engine::Vec3> _previous;
    /// The number of the newest node, counted from the first.
    int _totalInputIdx = -1;
    Buffer _inputBuffer;
};

} // namespace quendrix::match
