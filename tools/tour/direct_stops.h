#pragma once

namespace quendrix::tour {

/// Adds the last stop, which opens each view that no flow has drawn by then straight over the main menu: every view of
/// the managers' folders and every one registered with them.
void RegisterDirectStops();

} // namespace quendrix::tour
