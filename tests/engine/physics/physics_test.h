#pragma once

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace quendrix::engine {

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

/// Notes the contact hooks that reach its object.
class ContactLog final : public Component {
public:
    /// "+Name" for an enter and "-Name" for an exit.
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    int triggerStays = 0;
    int collisionStays = 0;

private:
    void OnTriggerEnter(Collider& other) override { triggers.push_back("+" + other.GetObject().Name()); }
    void OnTriggerStay(Collider& /*other*/) override { ++triggerStays; }
    void OnTriggerExit(Collider& other) override { triggers.push_back("-" + other.GetObject().Name()); }
    void OnCollisionEnter(const Collision& other) override { collisions.push_back("+" + other.GetObject().Name()); }
    void OnCollisionStay(const Collision& /*other*/) override { ++collisionStays; }
    void OnCollisionExit(const Collision& other) override { collisions.push_back("-" + other.GetObject().Name()); }
};

class PhysicsTest : public support::EngineTest {
public:
    /// Runs frames of exactly one step each.
    void RunSteps(int count) { RunFrames(count, Time::kFixedStep); }

    /// Its top is at y = 0.
    Object& AddGround() {
        return Load("{name: Ground, layer: Field, BoxCollider: {center: [0, -0.5, 0], size: [50, 1, 86]}}");
    }

    /// Of radius 0.25; `body` holds further fields of its body.
    Rigidbody& AddBall(const Vec3& position, std::string_view body = "", float bounciness = 0) {
        Object& ball =
            Load(fmt::format("{{name: Ball, layer: Ball, Rigidbody: {{{}}}, "
                             "SphereCollider: {{radius: 0.25, material: {{bounciness: {}, bounceCombine: maximum}}}}}}",
                             body, bounciness));
        ball.SetPosition(position);
        return *ball.GetComponent<Rigidbody>();
    }

    /// An upright capsule, 2 tall from its feet, with a trigger of radius 0.8 on a child.
    Rigidbody& AddRunner(const std::string& name, const Vec3& position) {
        Object& runner = Load(R"(
layer: Player
Rigidbody: {mass: 6, drag: 3, freezeRotation: true}
CapsuleCollider: {center: [0, 1, 0]}
children:
  - {name: Reach, layer: PlayerTriggers, position: [0, 1, 0], SphereCollider: {radius: 0.8, trigger: true}}
)");
        runner.SetName(name);
        runner.SetPosition(position);
        return *runner.GetComponent<Rigidbody>();
    }

    static ContactLog& LogOf(Object& object) { return object.AddComponent<ContactLog>(); }
};

} // namespace quendrix::engine
