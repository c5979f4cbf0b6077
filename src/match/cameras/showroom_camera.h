#pragma once

#include "engine/scene/component.h"

namespace quendrix::match {

/// Keeps its object before the showroom's body, wherever its parents are. A screen can so carry the camera whose
/// picture it shows, which then draws only while the screen is open.
class ShowroomCamera final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnLateUpdate() override;

    /// Both from the body's feet, along the world's axes.
    engine::Vec3 _offset{0};
    engine::Vec3 _lookOffset{0};
};

} // namespace quendrix::match
