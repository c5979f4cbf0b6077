#pragma once

namespace quendrix::engine {

class Fields;

/// How the values of two touching materials become one. When they disagree, the later of these wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// How a surface grips and bounces. A data asset.
struct PhysicsMaterial {
    float friction = 0.6F;
    /// The share of the approach speed that a bounce gives back.
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    void Describe(Fields& fields);
};

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);

} // namespace quendrix::engine
