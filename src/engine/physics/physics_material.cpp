/*
 * Reads surface materials and blends those of two touching surfaces, friction and bounciness each
 * by its own rule.
 */
#include "engine/physics/physics_material.h"

#include "engine/assets/fields.h"

namespace quendrix::engine {
namespace {

// For 0.6 and 0.2, Average gives 0.4, Minimum 0.2, Multiply 0.12 and Maximum 0.6.
float Combined(float a, float b, Combine how) {
    switch (how) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) / 2;
}

} // namespace

void PhysicsMaterial::Describe(Fields& fields) {
    fields.Optional("friction", friction);
    fields.Optional("bounciness", bounciness);
    fields.Optional("frictionCombine", frictionCombine);
    fields.Optional("bounceCombine", bounceCombine);
}

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    // This compares the enumerators by their declared order, so reordering Combine would change
    // which rule wins.
    return Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
}

float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

} // namespace quendrix::engine
