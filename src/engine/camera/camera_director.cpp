/*
 * Drives the real camera from the foremost virtual camera, mixing two shots while a blend runs.
 * While enabled, Direct runs in each camera phase: it switches if the foremost has changed, tracks
 * it, mixes, and writes the pose. `_blend` goes from 0 to 1, and `_shown` remembers the last shot
 * written, which is where a new blend sets out from.
 */
#include "engine/camera/camera_director.h"

#include <fmt/format.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace quendrix::engine {

void CameraDirector::OnLoaded() {
    _camera = GetComponent<Camera>();
    if (!_camera) {
        throw AssetError(fmt::format("{} has a CameraDirector but no Camera", GetObject().Path()));
    }
}

void CameraDirector::OnEnable() {
    Application::On(Phase::Cameras).Subscribe(this, &CameraDirector::Direct);
}

void CameraDirector::OnDisable() {
    Application::On(Phase::Cameras).Unsubscribe(this, &CameraDirector::Direct);
}

void CameraDirector::Direct() {
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (foremost == nullptr) {
        // Forgetting the live camera makes the next one a switch, even if it is the same; it
        // blends from the shot last shown.
        _live = nullptr;
        _blend = 1;
        return;
    }
    if (_live != foremost) {
        SwitchTo(*foremost);
    }
    Shot shot = Take(*foremost);
    if (IsBlending()) {
        // In real time, so that it goes on while play is frozen; capped, so that a loading stall does not skip it.
        _blend += std::min(Time::UnscaledDeltaTime(), Time::kMaxFrameTime) / foremost->BlendSeconds();
        // The outgoing camera goes on moving during the blend. Once it is gone, `_blendStart`
        // keeps its last shot.
        if (_outgoing) {
            _blendStart = Take(*_outgoing);
        }
        shot = Mix(_blendStart, shot, Eased(Ease::InOutQuad, Clamp01(_blend)));
    }
    GetObject().SetPosition(shot.position);
    GetObject().SetRotation(shot.rotation);
    _camera->SetFieldOfView(shot.fieldOfView);
    _shown = shot;
}

void CameraDirector::SwitchTo(VirtualCamera& next) {
    // Must come before `_blend` and `_live` are overwritten, as it reads the state of the old
    // blend.
    _outgoing = IsBlending() ? nullptr : _live;
    _blendStart = _shown.value_or(Shot());
    // Cuts when nothing has been shown yet. A blend starts only for a positive time, which Direct
    // divides by.
    _blend = _shown && next.BlendSeconds() > 0 ? 0 : 1;
    _live = &next;
    next.Snap();
}

// Tracking happens only here, so a virtual camera that is neither live nor outgoing does not move
// its object.
CameraDirector::Shot CameraDirector::Take(VirtualCamera& camera) {
    camera.Track(Time::DeltaTime());
    return {camera.GetObject().Position(), camera.GetObject().Rotation(), camera.FieldOfView()};
}

CameraDirector::Shot CameraDirector::Mix(const Shot& from, const Shot& to, float t) {
    // Angle by angle, because the shortest arc between two level cameras tilts the horizon on the way.
    Vec3 angles = EulerAngles(from.rotation);
    const Vec3 wanted = EulerAngles(to.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] += DeltaAngle(angles[axis], wanted[axis]) * t;
    }
    return {Lerp(from.position, to.position, t), Euler(angles), Lerp(from.fieldOfView, to.fieldOfView, t)};
}

} // namespace quendrix::engine
