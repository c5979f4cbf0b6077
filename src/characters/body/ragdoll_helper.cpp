/*
 * Takes a body through three states: animated, ragdolled, and blending back. SetRagdollEnabled
 * hands it to physics, where Push may throw it; switching it off calls BeginBlend, which freezes
 * the bones, stores their pose and starts the animator again. OnLateUpdate then places the root
 * where the body fell, mixes the stored pose into the animated one with a falling share, and at
 * the end raises RagdollDisabled. All these steps work on the bodies, colliders and bones gathered
 * in OnLoaded.
 */
#include "characters/body/ragdoll_helper.h"

#include "engine/animation/animator.h"
#include "engine/core/state.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "match/contact/relays.h"

namespace quendrix::characters {
namespace {

using engine::HumanBone;
using engine::Object;
using engine::Search;
using engine::Vec3;

/// Radians a second: head over heels, and about the spine. The twist flings the limbs out.
constexpr float kSomersault = 9;
constexpr float kTwist = 9;

// One pair of events serves all helpers, so a listener has to tell bodies apart by the reference
// it is given.
struct Events {
    engine::Event<RagdollHelper&> ragdolled;
    engine::Event<RagdollHelper&> ragdollDisabled;
};

/// The highest thing under the point that is no part of `body`, and at least the level of the pitch.
float GroundHeight(const Vec3& point, const Object& body) {
    float height = 0;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(point, -engine::kUp)) {
        if (!hit.collider->GetObject().IsWithin(body)) {
            height = std::max(height, hit.point.y);
        }
    }
    return height;
}

} // namespace

engine::Event<RagdollHelper&>& RagdollHelper::Ragdolled() {
    return engine::State<Events>().ragdolled;
}

engine::Event<RagdollHelper&>& RagdollHelper::RagdollDisabled() {
    return engine::State<Events>().ragdollDisabled;
}

void RagdollHelper::Describe(engine::Fields& fields) {
    fields.Optional("forceRigidbody", _forceRigidbody);
    fields.Optional("ragdollToAnimationBlendTime", _ragdollToAnimationBlendTime);
    fields.Optional("animationToGetUpTransitionTime", _animationToGetUpTransitionTime);
}

void RagdollHelper::OnLoaded() {
    _animator = GetComponent<engine::Animator>();
    const auto bodies = GetObject().GetComponentsInChildren<engine::Rigidbody>(Search::IncludeInactive);
    _rigidbodies.assign(bodies.begin(), bodies.end());
    // By collider, so that the feet are faded too: they have no body of their own.
    for (engine::Collider* collider : GetObject().GetComponentsInChildren<engine::Collider>(Search::IncludeInactive)) {
        _colliders.emplace_back(collider);
        _bodyParts.push_back({&collider->GetObject()});
    }
}

void RagdollHelper::OnCreate() {
    SetKinematic(true);
    for (const auto& body : _rigidbodies) {
        WatchGround(body->GetObject());
    }
}

void RagdollHelper::WatchGround(Object& bone) {
    auto& relay = bone.AddComponent<match::ColliderBehaviour>();
    relay.Mask = engine::LayerMask::Of({"Field"});
    // Each contact counts by itself, so a bone that leaves a wall is still grounded if it lies on the grass.
    relay.ColliderEnter().Subscribe(this, [this] { ++_groundContacts; });
    // If an exit comes after Reset has zeroed the count, the floor keeps it from falling to -1,
    // which would hide the next contact from IsGrounded.
    relay.ColliderExit().Subscribe(this, [this] { _groundContacts = std::max(_groundContacts - 1, 0); });
}

float RagdollHelper::Mass() const {
    float mass = 0;
    for (const auto& body : _rigidbodies) {
        mass += body->Mass();
    }
    return mass;
}

Object* RagdollHelper::GetBoneTransform(HumanBone bone) const {
    return _animator->GetBoneTransform(bone);
}

void RagdollHelper::SetRagdollEnabled(bool enabled) {
    // Both branches ask for an exact state, so repeated calls, and any call during the fade, do
    // nothing.
    if (enabled && _state == RagdollState::Animated) {
        SetKinematic(false);
        _animator->SetEnabled(false);
        _state = RagdollState::Ragdolled;
        // Raised last, so that a listener finds the ragdoll already enabled.
        Ragdolled().Raise(*this);
    } else if (!enabled && _state == RagdollState::Ragdolled) {
        BeginBlend();
    }
}

void RagdollHelper::Push(const Vec3& impulse) {
    if (!_forceRigidbody) {
        return;
    }
    _forceRigidbody->AddForce(impulse, engine::ForceMode::Impulse);

    const Vec3 along = engine::Normalized(engine::WithY(impulse, 0));
    // For a push along +z the axis is +x, and a turn about it carries the head towards +z, the way
    // of the push. A push with no horizontal part topples the body backwards instead.
    const Vec3 axis = glm::cross(engine::kUp, along != Vec3(0) ? along : -GetObject().Forward());
    // The stride that it was caught in decides the twist, so that no two falls are alike.
    const Vec3 stride = PositionOf(HumanBone::LeftFoot) - PositionOf(HumanBone::RightFoot);
    // The left foot ahead gives a twist of +9, the right foot ahead -9. However short the stride,
    // copysign keeps the twist at full strength.
    Spin(axis * kSomersault + engine::kUp * std::copysign(kTwist, glm::dot(stride, GetObject().Forward())));
}

// Turns the bones as one rigid piece: all get the same angular velocity, and each also the
// velocity that its offset from the common centre calls for. At 9 about x, a bone 0.5 above the
// centre gains 4.5 along z. Weighted by mass these gains cancel out, so the centre's own motion is
// kept. Each rigidbody needs a collider on its own object.
void RagdollHelper::Spin(const Vec3& angularVelocity) {
    const auto middleOf = [](const engine::Rigidbody& body) {
        return body.GetComponent<engine::Collider>()->Bounds().Center();
    };
    Vec3 moment(0);
    for (const auto& body : _rigidbodies) {
        moment += middleOf(*body) * body->Mass();
    }
    const Vec3 center = moment / Mass();
    for (const auto& body : _rigidbodies) {
        body->SetAngularVelocity(angularVelocity);
        body->AddForce(glm::cross(angularVelocity, middleOf(*body) - center), engine::ForceMode::VelocityChange);
    }
}

void RagdollHelper::Reset() {
    // For a live ragdoll this runs BeginBlend, which freezes the bodies and starts the animator.
    // Setting the state to Animated right after it drops the fade.
    SetRagdollEnabled(false);
    _state = RagdollState::Animated;
    _groundContacts = 0;
}

void RagdollHelper::SetKinematic(bool kinematic) {
    for (const auto& body : _rigidbodies) {
        body->SetKinematic(kinematic);
    }
    for (const auto& collider : _colliders) {
        collider->SetEnabled(!kinematic);
    }
}

void RagdollHelper::BeginBlend() {
    SetKinematic(true);
    _ragdollingEndTime = engine::Time::Now();
    _animator->SetEnabled(true);
    _state = RagdollState::BlendToAnim;

    // The pose is read in this same call, before the animator's next update can overwrite the
    // bones.
    for (BodyPart& part : _bodyParts) {
        part.storedRotation = part.transform->Rotation();
    }
    _ragdolledHipPosition = PositionOf(HumanBone::Hips);
    _ragdolledDirection = LyingDirection(HumanBone::LeftToes, HumanBone::RightToes);
    const bool onItsBack = GetBoneTransform(HumanBone::Hips)->Forward().y > 0;
    _animator->SetFloat(onItsBack ? "GetUpFromBack" : "GetUpFromBelly", 1);
}

void RagdollHelper::OnLateUpdate() {
    if (_state != RagdollState::BlendToAnim) {
        return;
    }
    // With the default times, 0.03 s after the end this is -0.02, so the root is placed and the
    // share stays 1. At 0.3 s it is 0.25 and the share 0.5; from 0.55 s on the share is 0.
    const auto fading = static_cast<float>(engine::Time::Now() - _ragdollingEndTime) - _animationToGetUpTransitionTime;
    if (fading <= 0) {
        PlaceRootAtRagdoll();
    }

    const float blend =
        fading < _ragdollToAnimationBlendTime ? 1 - engine::InverseLerp(0, _ragdollToAnimationBlendTime, fading) : 0;
    BlendPose(blend);
    // The branch above yields a literal 0 once the time is up, so the exact comparison holds.
    // Reset comes before the event, so that listeners find the body animated.
    if (blend == 0) {
        Reset();
        RagdollDisabled().Raise(*this);
    }
}

void RagdollHelper::BlendPose(float ragdollShare) {
    Object& hips = *GetBoneTransform(HumanBone::Hips);
    hips.SetPosition(engine::Lerp(hips.Position(), _ragdolledHipPosition, ragdollShare));
    // Parents come before their children, which they carry along.
    for (const BodyPart& part : _bodyParts) {
        // The root is in the list if it has a collider itself. Blending it would undo the turn
        // that PlaceRootAtRagdoll gave it.
        if (part.transform != &GetObject()) {
            part.transform->SetRotation(engine::Slerp(part.transform->Rotation(), part.storedRotation, ragdollShare));
        }
    }

    // Between two poses that rest on the grass there are some that would cut through it.
    float depth = 0;
    for (const auto& collider : _colliders) {
        depth = std::max(depth, GetObject().Position().y - collider->Bounds().min.y);
    }
    hips.SetPosition(hips.Position() + engine::kUp * depth);
}

void RagdollHelper::PlaceRootAtRagdoll() {
    // The turn comes first, since it moves the hips: one long frame may be all that the placing gets.
    Object& root = GetObject();
    const Vec3 animatedDirection = LyingDirection(HumanBone::LeftFoot, HumanBone::RightFoot);
    const float turn = engine::SignedAngle(animatedDirection, _ragdolledDirection, engine::kUp);
    root.SetRotation(engine::AngleAxis(turn, engine::kUp) * root.Rotation());

    // The root moves by as much as the animated hips are off: if they are at x 1 and belong at x
    // 3, a root at 0.5 goes to 2.5. Its height is then taken from the ground instead.
    const Vec3 position = root.Position() + _ragdolledHipPosition - PositionOf(HumanBone::Hips);
    root.SetPosition(engine::WithY(position, GroundHeight(position, root)));
}

Vec3 RagdollHelper::PositionOf(HumanBone bone) const {
    return GetBoneTransform(bone)->Position();
}

Vec3 RagdollHelper::LyingDirection(HumanBone leftFoot, HumanBone rightFoot) const {
    const Vec3 feet = (PositionOf(leftFoot) + PositionOf(rightFoot)) / 2.0F;
    return engine::Normalized(engine::WithY(PositionOf(HumanBone::Head) - feet, 0));
}

} // namespace quendrix::characters
