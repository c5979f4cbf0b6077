#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::screens {

/// The components of the screens during and after a match, and the level bar.
void AddMatchScreenTypes(engine::ComponentTypes& types);

} // namespace quendrix::screens
