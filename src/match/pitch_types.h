#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::match {

/// The field, the ball, the contacts, the cameras and the drag input.
void AddPitchTypes(engine::ComponentTypes& types);

} // namespace quendrix::match
