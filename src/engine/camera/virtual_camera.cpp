/*
 * Picks the virtual camera to show and moves its object after its targets. Enabled cameras stand
 * in a shared list that Foremost searches; the director calls Snap when it switches to one and
 * Track in each frame that shows it. The damped points and framing distance carry over between
 * Tracks, and following comes before looking because the direction depends on the new position.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/target_group.h"
#include "engine/core/damping.h"
#include "engine/core/state.h"
#include "engine/render/screen.h"

namespace quendrix::engine {
namespace {

struct EnabledCameras {
    /// In the order in which they were enabled.
    std::vector<VirtualCamera*> all;
};

// A group that is disabled or has no member left gives no point, and the camera then holds still
// as it does without a target.
std::optional<Vec3> PointOf(const Ref<Object>& target) {
    if (!target) {
        return std::nullopt;
    }
    const auto* group = target->GetComponent<TargetGroup>();
    return group != nullptr ? group->Center() : target->DrawnPosition();
}

} // namespace

void VirtualCamera::Framing::Describe(Fields& fields) {
    fields.Optional("minDistance", minDistance);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("size", size);
    fields.Optional("damping", damping);
}

VirtualCamera* VirtualCamera::Foremost() {
    VirtualCamera* foremost = nullptr;
    for (VirtualCamera* camera : State<EnabledCameras>().all) {
        // Accepting equals lets the later enabled win: of priorities 5, 7 and 7 the third is
        // chosen.
        if (foremost == nullptr || camera->_priority >= foremost->_priority) {
            foremost = camera;
        }
    }
    return foremost;
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("priority", _priority);
    fields.Optional("blendSeconds", _blendSeconds);
    fields.Optional("fieldOfView", _fieldOfView);
    fields.Optional("follow", _follow);
    fields.Optional("followOffset", _followOffset);
    fields.Optional("followDamping", _followDamping);
    fields.Optional("lookAt", _lookAt);
    fields.Optional("lookOffset", _lookOffset);
    fields.Optional("lookDamping", _lookDamping);
    fields.Optional("framing", _framing);
}

void VirtualCamera::OnEnable() {
    State<EnabledCameras>().all.push_back(this);
}

void VirtualCamera::OnDisable() {
    // Enabling again appends the camera anew, which puts it ahead of its equals.
    std::erase(State<EnabledCameras>().all, this);
}

void VirtualCamera::Snap() {
    _followedPoint.reset();
    _watchedPoint.reset();
    _framingDistance.reset();
}

void VirtualCamera::Track(float deltaTime) {
    if (const auto target = PointOf(_follow)) {
        // After a Snap the point starts at the target itself, so there is no gap to damp. The
        // offset is added afterwards, so a changed follow offset takes effect undamped.
        _followedPoint = Damp(_followedPoint.value_or(*target), *target, _followDamping, deltaTime);
        GetObject().SetPosition(*_followedPoint + OffsetFromTarget(*_followedPoint, deltaTime));
    }
    // Framing places the camera by its line of sight, so turning it as well would make it creep round the group.
    if (const auto target = _framing ? std::nullopt : PointOf(_lookAt)) {
        _watchedPoint = Damp(_watchedPoint.value_or(*target), *target, _lookDamping, deltaTime);
        GetObject().LookAt(*_watchedPoint + _lookOffset);
    }
}

// Needs a live `_follow`, which Track has made sure of by finding its point. Framing without a
// group falls back on the follow offset.
Vec3 VirtualCamera::OffsetFromTarget(const Vec3& target, float deltaTime) {
    const auto* group = _framing ? _follow->GetComponent<TargetGroup>() : nullptr;
    if (group == nullptr) {
        return _followOffset;
    }
    const float wanted = Clamp(DistanceToFit(*group, target), _framing->minDistance, _framing->maxDistance);
    _framingDistance = Damp(_framingDistance.value_or(wanted), wanted, _framing->damping, deltaTime);
    // Backing off along the line of sight keeps the followed point in the middle of the picture.
    return -GetObject().Forward() * *_framingDistance;
}

float VirtualCamera::DistanceToFit(const TargetGroup& group, const Vec3& center) const {
    const Vec2 screen = Screen::Size();
    const Vec2 slope = Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(_fieldOfView) / 2) * _framing->size;
    // The conjugate of a unit rotation is its inverse, so it turns world offsets into the camera's
    // axes.
    const Quat toView = glm::conjugate(GetObject().Rotation());
    float distance = 0;
    for (const TargetGroup::Member& member : group.Members()) {
        if (member.Counts()) {
            const Vec3 seen = toView * (member.target->DrawnPosition() - center);
            const Vec2 depth = (glm::abs(Vec2(seen)) + member.radius) / slope;
            distance = std::max(distance, std::max(depth.x, depth.y) - seen.z);
        }
    }
    return distance;
}

} // namespace quendrix::engine
