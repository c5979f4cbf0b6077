#pragma once

#include <string>

#include <sys/types.h>

#include "engine/core/math.h"

namespace quendrix::support {

/// An X server of this process's own, with no window manager. While it lives, windows and child processes use it.
class VirtualDisplay {
public:
    /// Throws when the server does not start.
    explicit VirtualDisplay(const glm::ivec2& size);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Works the real mouse, keyboard and windows: `commands` are those of xdotool. Throws when they fail.
    static void Do(const std::string& commands);

private:
    pid_t _server = 0;
};

} // namespace quendrix::support
