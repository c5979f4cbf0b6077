/*
 * Turns running totals into one tab-separated line per frame. The constructor opens the file,
 * writes the header, subscribes to the events it counts and takes a first set of totals. On each
 * Rendering event OnRendering takes a new set, writes mostly the differences from the set in
 * _last, and then replaces _last.
 */
#include "app/frame_log.h"

#include <cerrno>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "desktop/window/window.h"
#include "engine/render/model/model.h"
#include "engine/storage/save_file.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"

namespace quendrix::app {
namespace {

// Serves the CPU time clocks: 2 seconds and 500000 nanoseconds give 2000.5.
double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// On the system's monotonic clock, as tracers such as `perf record -k CLOCK_MONOTONIC` stamp their samples.
double Milliseconds(std::chrono::steady_clock::time_point moment) {
    return std::chrono::duration<double, std::milli>(moment.time_since_epoch()).count();
}

// False without a scene or a match as well as after the match is over, so menus are logged as 0.
bool InPlay() {
    const auto* scene = match::SceneController::Instance();
    const auto* match = scene != nullptr ? scene->MatchController() : nullptr;
    return match != nullptr && match->State() != match::GameState::Over;
}

// These 18 columns must keep the order of the arguments in OnRendering, since only position links
// a value to its name.
constexpr const char* kHeader =
    "frame\trendered_ms\tshown_ms\tplay\twork_ms\town_ms\tfaults\tpreempted\theap_kib\t"
    "commits\tgoals\tshaders\tmeshes\tpictures\tbuffers\tlevels\tlevels_aside\toverlapped\n";

} // namespace

FrameLog::FrameLog(const std::filesystem::path& file, desktop::Window& window)
    : _window(window), _file(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
    if (_file < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write the frame log " + file.string());
    }
    (void)write(_file, kHeader, std::char_traits<char>::length(kHeader));
    engine::SaveFile::Committing().Subscribe(this, [this] { ++_commits; });
    match::MatchController::GoalScored().Subscribe(this, [this](auto&&...) { ++_goals; });
    window.Rendering().Subscribe(this, &FrameLog::OnRendering);
    // Taken last, so that the first line leaves out what was spent before the log was set up.
    _last = Take();
}

FrameLog::~FrameLog() {
    close(_file);
}

FrameLog::Counts FrameLog::Take() {
    // RUSAGE_THREAD and the thread clock below measure the calling thread, so Take has to run on
    // the thread whose work is to be logged.
    rusage thread{};
    getrusage(RUSAGE_THREAD, &thread);
    return {.rendered = std::chrono::steady_clock::now(),
            .processMilliseconds = Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
            .threadMilliseconds = Milliseconds(CLOCK_THREAD_CPUTIME_ID),
            .faults = thread.ru_minflt + thread.ru_majflt,
            .preempted = thread.ru_nivcsw,
            .heap = _heap.Bytes(),
            .commits = _commits,
            .goals = _goals,
            .levels = engine::ModelPart::LevelsBuilt(),
            .levelsAside = engine::ModelPart::LevelsBuiltAside(),
            .overlapped = _window.Overlapped(),
            .sent = _window.Drawing().Counted()};
}

void FrameLog::OnRendering() {
    const Counts now = Take();
    const auto& sent = now.sent.uploads;
    const auto& before = _last.sent.uploads;
    // The times of rendering and showing are absolute, the counts are differences. The heap's
    // growth is cut towards zero to whole KiB: 3000 bytes more give 2, 3000 fewer give -2, and
    // 1000 either way give 0.
    const std::string line = fmt::format(
        "{}\t{:.2f}\t{:.2f}\t{:d}\t{:.2f}\t{:.2f}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", _frame++,
        Milliseconds(now.rendered), Milliseconds(_window.LastShown()), InPlay(),
        now.processMilliseconds - _last.processMilliseconds, now.threadMilliseconds - _last.threadMilliseconds,
        now.faults - _last.faults, now.preempted - _last.preempted, (now.heap - _last.heap) / 1024,
        now.commits - _last.commits, now.goals - _last.goals, now.sent.programs - _last.sent.programs,
        sent.meshes - before.meshes, sent.textures - before.textures, sent.buffers - before.buffers,
        now.levels - _last.levels, now.levelsAside - _last.levelsAside, now.overlapped - _last.overlapped);
    (void)write(_file, line.data(), line.size());
    // What the counting and the writing took is left out of the next frame's.
    _last = Take();
}

} // namespace quendrix::app
