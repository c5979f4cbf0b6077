#pragma once

#include <deque>

#include "engine/render/drawable.h"
#include "engine/render/effects/ramp.h"
#include "engine/render/material.h"

namespace quendrix::engine {

/// A ribbon faces the camera, or along its object's z axis.
enum class TrailAlignment { View, Local };

/// A ribbon along the path that its object took lately. Switching it off clears it.
class TrailRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(View& view) const override;
    /// After whatever moves its object.
    int ExecutionOrder() const override { return 1000; }

    void SetAlignment(TrailAlignment alignment) { _alignment = alignment; }
    void Clear() { _points.clear(); }

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

    Material _material = Material::Effect();
    float _seconds = 0.4F;
    float _spacing = 0.1F;
    /// From the head to the tail.
    Ramp<float> _widths{{0.4F, 0}};
    Ramp<Color> _colors{{kWhite, kWhite.WithAlpha(0)}};
    TrailAlignment _alignment = TrailAlignment::View;

    /// Newest first.
    std::deque<Point> _points;
};

} // namespace quendrix::engine
