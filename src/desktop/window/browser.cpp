/*
 * Hands the address to SDL; a failure is only logged, so the caller is not told.
 */
#include "desktop/window/browser.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace quendrix::desktop {

void Browser::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning(fmt::format("Could not open {}: {}", url, SDL_GetError()));
    }
}

} // namespace quendrix::desktop
