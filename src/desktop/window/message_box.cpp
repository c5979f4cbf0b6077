#include "desktop/window/message_box.h"

#include <SDL.h>

namespace quendrix::desktop {

bool ShowErrorMessage(const std::string& title, const std::string& text) {
    // SDL shows it before its video is started, or after it has stopped, and fails when no display can be reached.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace quendrix::desktop
