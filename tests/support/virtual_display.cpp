/*
 * Runs Xvfb as a child process and points DISPLAY at it for the life of the object. The child
 * picks a free display and reports its number through a pipe, and the constructor waits for that
 * report, so the display is ready once it returns.
 */
#include "support/virtual_display.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendrix::support {

VirtualDisplay::VirtualDisplay(const glm::ivec2& size) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
    const std::string report = std::to_string(ends[1]);
    _server = fork();
    if (_server == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", nullptr);
        // Reached only if Xvfb could not be run. Unlike exit, this skips the handlers and buffered
        // output copied from the parent.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, the read below would never see the end of the pipe if
    // the child died.
    close(ends[1]);
    std::string name = ":";
    // "9", "9" and a newline give ":99". A child that dies without reporting leaves just ":".
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        name += digit;
    }
    close(ends[0]);
    if (name == ":") {
        throw std::runtime_error("Xvfb did not start");
    }
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

void VirtualDisplay::Do(const std::string& commands) {
    if (std::system(("xdotool " + commands).c_str()) != 0) {
        throw std::runtime_error("xdotool failed: " + commands);
    }
}

} // namespace quendrix::support
