#pragma once

#include "engine/scene/component.h"

namespace quendrix::match {

/// Something that a camera keeps in the picture.
struct CameraTarget {
    float radius = 0;
    engine::Ref<engine::Object> transform;
};

/// A camera that shows play. One that has no use for a target ignores it, and gives none back.
class IGameCamera : public engine::Component {
public:
    virtual CameraTarget PrimaryTarget() const = 0;
    virtual void SetPrimaryTarget(const CameraTarget& target) = 0;
    virtual CameraTarget SecondaryTarget() const { return {}; }
    virtual void SetSecondaryTarget(const CameraTarget& /*target*/) {}
    virtual engine::Object* BallTransform() const { return nullptr; }
    virtual void SetBallTransform(engine::Object* /*ball*/) {}
    virtual engine::Object* LookTarget() const { return nullptr; }
    virtual void SetLookTarget(engine::Object* /*target*/) {}

    /// Whether its virtual camera is on; the component's own switch is another matter.
    virtual bool Enabled() const = 0;
    virtual void SetCameraEnabled(bool enabled) = 0;
};

} // namespace quendrix::match
