#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::screens {

/// Adds the menus, their settings, the coin counters and the small popups and overlays.
void AddMenuTypes(engine::ComponentTypes& types);

} // namespace quendrix::screens
