#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class Animator;
}

namespace quendrix::characters {

class CharacterBehaviour;
enum class CharacterStates;
class RagdollHelper;

/// Tells a body's animator what its character does, and the character where the clips have got to. A bot that is
/// knocked down becomes a ragdoll; the human plays a clip, and so is up again sooner.
class AnimationBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(CharacterBehaviour& character);
    /// Unbinds the character, and resets.
    void Dispose();
    void Reset();

    /// Every physics step, with the world direction of travel; a length of 1 or more is a full run.
    void Move(const engine::Vec3& move);
    void Happy(bool on);
    void Sad(bool on);
    void CallForPass(bool on);
    /// Keeps the push for the knock-down that follows.
    void ApplyForce(const engine::Vec3& force, bool behind);
    /// Slides are on the knees from now until `Reset`.
    void SetSlideOnKneeToggle(bool on) { _slideOnKnees = on; }

    /// False from any change of state until the slide's clip ends.
    bool SlideCompleted() const { return _slideDone; }
    void SetSlideCompleted(bool completed) { _slideDone = completed; }
    characters::RagdollHelper& RagdollHelper() const { return *_ragdollHelper; }

    /// The shot's clip strikes the ball.
    engine::Event<>& ShotIt() { return _shotIt; }
    /// The character is on its feet again after being a ragdoll.
    engine::Event<>& GetUpDone() { return _getUpDone; }

private:
    void OnLoaded() override;

    void OnStateChanged(CharacterBehaviour& character, CharacterStates state);
    void OnStartShotAnim();
    void OnRecoveredFromTackle();
    void UpdateAnimator(float forwardAmount, float turnAmount);
    void Lean();
    void KnockDown();
    void SetFallingForward(bool on);
    void ClearGetUp();

    void Shot() { _shotIt.Raise(); }
    void ShotDone();
    void SlideGetUpStarted();
    void SlideDone();
    void GetUpCompleted();

    engine::Event<> _shotIt;
    engine::Event<> _getUpDone;
    /// How fast the body turns to face its character's way: degrees a second for each radian that it is off.
    float _stationaryTurnSpeed = 180;
    float _movingTurnSpeed = 360;
    engine::Ref<characters::RagdollHelper> _ragdollHelper;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterBehaviour> _characterBehaviour;

    /// The way the character faced at the last step.
    engine::Vec3 _heading{0};
    engine::Vec3 _force{0};
    bool _behind = false;
    bool _slideDone = false;
    bool _slideOnKnees = false;
    bool _slideGettingUp = false;
};

} // namespace quendrix::characters
