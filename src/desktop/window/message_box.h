#pragma once

#include <string>

namespace quendrix::desktop {

/// Shows a message of an error with no window of the game's, and waits until the player closes it. False, at once,
/// when there is no display to show it on.
bool ShowErrorMessage(const std::string& title, const std::string& text);

} // namespace quendrix::desktop
