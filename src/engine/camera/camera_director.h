#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quendrix::engine {

class Camera;
class VirtualCamera;

/// Gives the `Camera` of its object the pose and field of view of the foremost virtual camera, after the late updates.
/// It cuts to the first one and blends to each later one; with none enabled the picture stays where it is.
class CameraDirector final : public Component {
public:
    /// The virtual camera that is shown or being blended to.
    const Ref<VirtualCamera>& Live() const { return _live; }
    bool IsBlending() const { return _blend < 1; }

private:
    struct Shot {
        Vec3 position;
        Quat rotation = kNoRotation;
        float fieldOfView = 0;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void Direct();
    void SwitchTo(VirtualCamera& next);
    static Shot Take(VirtualCamera& camera);
    static Shot Mix(const Shot& from, const Shot& to, float t);

    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    /// Keeps tracking while it is blended out of. Empty when a blend was cut short: that starts from a still.
    Ref<VirtualCamera> _outgoing;
    Shot _blendStart;
    float _blend = 1;
    std::optional<Shot> _shown;
};

} // namespace quendrix::engine
