#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "app/heap_taken.h"
#include "desktop/graphics/graphics.h"
#include "engine/core/ref.h"

namespace quendrix::desktop {
class Window;
}

namespace quendrix::app {

/// Writes a line for each frame that the window draws: when it was handed over and when the picture before was
/// shown (in milliseconds of the system's monotonic clock), what all threads and the game's own thread spent, and what
/// happened in it (commits of the save, goals, shaders built, meshes, pictures and buffers sent, levels of detail
/// built and taken from the builder, pages touched, the heap's growth, times the game's thread was preempted, whether
/// its scene was drawn while the picture before was still to be shown), so that
/// the slowest frames of a session in a window can be told apart. `tools/slowest-frames` reads it. Each line is written
/// as its frame ends, so a killed game keeps all but the last.
class FrameLog final : public engine::Tracked {
public:
    /// Throws when `file` cannot be made.
    FrameLog(const std::filesystem::path& file, desktop::Window& window);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

private:
    struct Counts {
        std::chrono::steady_clock::time_point rendered;
        double processMilliseconds = 0;
        double threadMilliseconds = 0;
        int64_t faults = 0;
        int64_t preempted = 0;
        int64_t heap = 0;
        int64_t commits = 0;
        int64_t goals = 0;
        int64_t levels = 0;
        int64_t levelsAside = 0;
        int64_t overlapped = 0;
        desktop::Graphics::Sent sent;
    };

    void OnRendering();
    Counts Take();

    desktop::Window& _window;
    int _file = -1;
    Counts _last;
    HeapTaken _heap;
    int64_t _frame = 0;
    int64_t _commits = 0;
    int64_t _goals = 0;
};

} // namespace quendrix::app
