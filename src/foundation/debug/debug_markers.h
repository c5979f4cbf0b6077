#pragma once

#include "engine/scene/component.h"

/// Components without behaviour, which mark the debug objects of a scene.
namespace quendrix::foundation {

class DebugInfoBehaviour final : public engine::Component {};
class FPSCounter final : public engine::Component {};

} // namespace quendrix::foundation
