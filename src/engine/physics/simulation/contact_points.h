#pragma once

#include <array>

#include "engine/physics/shape.h"

namespace quendrix::engine {

/// Surfaces nearer than this are handed to the solver, so that they are held apart before they overlap.
inline constexpr float kContactMargin = 0.05F;

/// Up to four places where two shapes touch or are about to.
struct ContactPoints {
    std::array<Separation, 4> points;
    int count = 0;

    void Add(const Separation& point) {
        if (count < std::ssize(points)) {
            points[count++] = point;
        }
    }

    /// The one place that stands for them all.
    Separation Middle() const;
};

/// Finds where the shapes are within the margin of each other. When they are not, but `first` will strike `second` on
/// its `travel`, gives the places of that impact with the distance still to go: the solver then stops the shape on the
/// surface, however fast it is, and leaves alone one that only flies past.
ContactPoints FindContactPoints(const Shape& first, const Vec3& travel, const Shape& second);

} // namespace quendrix::engine
