#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quendrix::engine {

class TargetGroup;

/// A place from which the scene can be shown. The `CameraDirector` shows the enabled one of highest priority, and of
/// equals the one enabled last.
///
/// It moves its own object: after the follow target and towards the look-at target, as those are drawn. Where it has
/// no target, or the target is destroyed, the object stays as it is. A target may be the object of a `TargetGroup`.
/// A damping is the time in which about two thirds of a gap are closed; 0 is rigid.
class VirtualCamera final : public Component {
public:
    /// For a camera that follows a group, in place of the follow offset and the look-at target: it keeps its authored
    /// rotation, and backs away from the group's centre until every member is in the picture.
    struct Framing {
        float minDistance = 1;
        float maxDistance = 1000;
        /// The share of the picture that the members may reach.
        float size = 0.8F;
        float damping = 0;

        void Describe(Fields& fields);
    };

    /// The one that should be shown, or null.
    static VirtualCamera* Foremost();

    void Describe(Fields& fields) override;

    /// How long the picture takes to move over to this camera, in real time.
    float BlendSeconds() const { return _blendSeconds; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    const Ref<Object>& Follow() const { return _follow; }
    void SetFollow(Ref<Object> target) { _follow = std::move(target); }
    const Ref<Object>& LookAt() const { return _lookAt; }
    void SetLookAt(Ref<Object> target) { _lookAt = std::move(target); }
    /// From the follow target, along the world's axes.
    const Vec3& FollowOffset() const { return _followOffset; }
    void SetFollowOffset(const Vec3& offset) { _followOffset = offset; }
    /// Null for a camera that was authored without.
    Framing* GetFraming() { return _framing ? &*_framing : nullptr; }

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;

    /// Forgets where the targets were, so that the next Track goes straight to them.
    void Snap();
    void Track(float deltaTime);
    Vec3 OffsetFromTarget(const Vec3& target, float deltaTime);
    float DistanceToFit(const TargetGroup& group, const Vec3& center) const;

    int _priority = 0;
    float _blendSeconds = 0.8F;
    float _fieldOfView = 60;
    Ref<Object> _follow;
    Vec3 _followOffset;
    Vec3 _followDamping;
    Ref<Object> _lookAt;
    Vec3 _lookOffset;
    Vec3 _lookDamping;
    std::optional<Framing> _framing;

    std::optional<Vec3> _followedPoint;
    std::optional<Vec3> _watchedPoint;
    std::optional<float> _framingDistance;
};

} // namespace quendrix::engine
