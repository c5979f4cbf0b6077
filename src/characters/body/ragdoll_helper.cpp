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
    for (engine::Rigidbody* body : GetObject().GetComponentsInChildren<engine::Rigidbody>(Search::IncludeInactive)) {
        _rigidbodies.emplace_back(body);
        _bodyParts.push_back({&body->GetObject()});
    }
    const auto colliders = GetObject().GetComponentsInChildren<engine::Collider>(Search::IncludeInactive);
    _colliders.assign(colliders.begin(), colliders.end());
}

void RagdollHelper::OnCreate() {
    SetKinematic(true);
    for (const BodyPart& part : _bodyParts) {
        WatchGround(*part.transform);
    }
}

void RagdollHelper::WatchGround(Object& bone) {
    auto& relay = bone.AddComponent<match::ColliderBehaviour>();
    relay.Mask = engine::LayerMask::Of({"Field"});
    // Each contact counts by itself, so a bone that leaves a wall is still grounded if it lies on the grass.
    relay.ColliderEnter().Subscribe(this, [this] { ++_groundContacts; });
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
    if (enabled && _state == RagdollState::Animated) {
        SetKinematic(false);
        _animator->SetEnabled(false);
        _state = RagdollState::Ragdolled;
        Ragdolled().Raise(*this);
    } else if (!enabled && _state == RagdollState::Ragdolled) {
        BeginBlend();
    }
}

void RagdollHelper::Reset() {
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
    const auto fading = static_cast<float>(engine::Time::Now() - _ragdollingEndTime) - _animationToGetUpTransitionTime;
    if (fading <= 0) {
        PlaceRootAtRagdoll();
    }

    const float blend =
        fading < _ragdollToAnimationBlendTime ? 1 - engine::InverseLerp(0, _ragdollToAnimationBlendTime, fading) : 0;
    BlendPose(blend);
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
        if (part.transform != &GetObject()) {
            part.transform->SetRotation(engine::Slerp(part.transform->Rotation(), part.storedRotation, ragdollShare));
        }
    }
}

void RagdollHelper::PlaceRootAtRagdoll() {
    // The turn comes first, since it moves the hips: one long frame may be all that the placing gets.
    Object& root = GetObject();
    const Vec3 animatedDirection = LyingDirection(HumanBone::LeftFoot, HumanBone::RightFoot);
    const float turn = engine::SignedAngle(animatedDirection, _ragdolledDirection, engine::kUp);
    root.SetRotation(engine::AngleAxis(turn, engine::kUp) * root.Rotation());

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
