#pragma once

#include "engine/scene/object.h"

namespace quendrix::engine {

/// The object of the foremost graphic that stops the pointer at this screen point, or null.
Object* HitTest(const Vec2& screenPoint);

} // namespace quendrix::engine
