#pragma once

#include <vector>

#include "engine/animation/human_bone.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Animator;
class Rigidbody;
} // namespace quendrix::engine

namespace quendrix::characters {

/// Hands a body from its animator to physics and back. On the way back it moves its own object to where the ragdoll
/// lies, so that a get-up clip starts there, and fades the bones from the one pose into the other.
class RagdollHelper final : public engine::Component {
public:
    static engine::Event<RagdollHelper&>& Ragdolled();
    /// The fade back into animation has ended.
    static engine::Event<RagdollHelper&>& RagdollDisabled();

    void Describe(engine::Fields& fields) override;

    /// Stays true through the fade, during which it cannot be switched on again.
    bool RagdollEnabled() const { return _state != RagdollState::Animated; }
    void SetRagdollEnabled(bool enabled);
    /// Gives the force bone this impulse, and the whole ragdoll a somersault that leaves its path as it is.
    void Push(const engine::Vec3& impulse);
    /// Back to animation at once, without a fade and without `RagdollDisabled`.
    void Reset();

    /// Some bone touches the field.
    bool IsGrounded() const { return _groundContacts > 0; }
    float Mass() const;
    /// The bone that takes a push; may be null.
    engine::Rigidbody* ForceRigidbody() const { return _forceRigidbody.Get(); }
    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }
    engine::Animator& Animator() const { return *_animator; }
    /// Null when the rig has no such bone.
    engine::Object* GetBoneTransform(engine::HumanBone bone) const;

private:
    enum class RagdollState { Animated, Ragdolled, BlendToAnim };

    /// A bone, with its world rotation when the ragdoll ended.
    struct BodyPart {
        engine::Ref<engine::Object> transform;
        engine::Quat storedRotation = engine::kNoRotation;
    };

    void OnLoaded() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    void WatchGround(engine::Object& bone);
    void SetKinematic(bool kinematic);
    void Spin(const engine::Vec3& angularVelocity);
    void BeginBlend();
    void BlendPose(float ragdollShare);
    void PlaceRootAtRagdoll();
    engine::Vec3 PositionOf(engine::HumanBone bone) const;
    engine::Vec3 LyingDirection(engine::HumanBone leftFoot, engine::HumanBone rightFoot) const;

    engine::Ref<engine::Rigidbody> _forceRigidbody;
    float _ragdollToAnimationBlendTime = 0.5F;
    /// For this long before the fade, the pose is held and the root is placed.
    float _animationToGetUpTransitionTime = 0.05F;

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<BodyPart> _bodyParts;
    int _groundContacts = 0;

    RagdollState _state = RagdollState::Animated;
    double _ragdollingEndTime = -100;
    engine::Vec3 _ragdolledHipPosition{0};
    /// Along the ground, from the feet to the head.
    engine::Vec3 _ragdolledDirection{0};
};

} // namespace quendrix::characters
