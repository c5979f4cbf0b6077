#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quendrix::tools {

/// How a subject is set up for its picture.
struct Shot {
    /// Where the camera stands and what it looks at. What is left out is chosen to frame the subject.
    std::optional<engine::Vec3> from;
    std::optional<engine::Vec3> at;
    /// Where a framing camera stands: round from the subject's front (+z), and up from level.
    float yaw = 25;
    float pitch = 18;
    float fieldOfView = 30;
    std::string sky;
    std::string material;
    bool ground = false;
    /// Paths of objects to switch on and off.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

/// Puts a model or a template in the running application's scene, with a canvas or a camera if it lacks one.
void Stage(const std::string& asset, const Shot& shot);

} // namespace quendrix::tools
