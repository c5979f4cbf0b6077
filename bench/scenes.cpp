// The scenes measured: a match in full play and a CoinRush run, drawn in a window of 540 x 960 with the frame cap
// off; matches with no window on one core; two hundred matches for the memory that stays; and the real executable
// from launch to its menu.
#include <cctype>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include <GLES3/gl31.h>
#include <fmt/format.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "app/heap_taken.h"
#include "bench/figures.h"
#include "characters/character_behaviour.h"
#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "desktop/graphics/frame_split.h"
#include "desktop/graphics/graphics.h"
#include "desktop/window/presenter.h"
#include "desktop/window/window.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/save_file.h"
#include "engine/ui/input/input.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "soak/monkey.h"
#include "stats/player_stats.h"
#include "support/game/scripted_player.h"

extern char** environ;

namespace quendrix::bench {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec2;
using engine::Vec3;

constexpr glm::ivec2 kWindowSize{540, 960};
/// Frames of full play that each drawn figure is the median of.
constexpr int kMeasuredFrames = 1800;
/// Frames of full play whose stages are timed, after those.
constexpr int kSplitFrames = 600;
/// The kick-off's animation and the first camera move are left out.
constexpr double kSettleSeconds = 3;
/// Frames enough to play any match on to its result.
constexpr int kMatchEndFrames = 90 * 60;
constexpr double kWayToAMatchSeconds = 300;
constexpr int kSimulatedMatches = 4;
constexpr int kFirstCountedMatch = 10;
constexpr int kLastCountedMatch = 200;
constexpr int kWarmLaunches = 5;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// "scene: solid" as "scene_solid".
std::string KeyOf(std::string_view stage) {
    std::string key;
    for (const char letter : stage) {
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0) {
            key += letter;
        } else if (!key.empty() && key.back() != '_') {
            key += '_';
        }
    }
    return key;
}

/// Prints the time of each stage of a frame, and the draw calls and triangles sent in it, and keeps them as figures.
void Report(const desktop::FrameSplit& split, double gameMilliseconds, double unmeasuredMilliseconds) {
    const double frames = std::max(split.Frames(), 1);
    fmt::print("\nA frame of a match, stage by stage: the mean of {} frames, each stage waited for\n", split.Frames());
    fmt::print("{:<28}{:>8}{:>8}{:>11}\n", "stage", "ms", "draws", "triangles");
    fmt::print("{:<28}{:>8.2f}\n", "game", gameMilliseconds / frames);
    Figures()["split_game_ms"] = {gameMilliseconds / frames, "the game's frame, with no drawing", false};
    double total = gameMilliseconds;
    for (const auto& [stage, figures] : split.Stages()) {
        const double milliseconds = figures.milliseconds / frames;
        total += figures.milliseconds;
        if (figures.draws > 0) {
            fmt::print("{:<28}{:>8.2f}{:>8.0f}{:>11.0f}\n", stage, milliseconds,
                       static_cast<double>(figures.draws) / frames, static_cast<double>(figures.triangles) / frames);
            Figures()[fmt::format("split_{}_draws", KeyOf(stage))] = {static_cast<double>(figures.draws) / frames,
                                                                      "draw calls a frame", false};
            Figures()[fmt::format("split_{}_triangles", KeyOf(stage))] = {
                static_cast<double>(figures.triangles) / frames, "triangles sent a frame", false};
        } else {
            fmt::print("{:<28}{:>8.2f}\n", stage, milliseconds);
        }
        Figures()[fmt::format("split_{}_ms", KeyOf(stage))] = {milliseconds, "milliseconds a frame", false};
    }
    fmt::print("{:<28}{:>8.2f}  (a frame that is not measured: {:.2f})\n\n", "all", total / frames,
               unmeasuredMilliseconds);
    Figures()["split_all_ms"] = {total / frames, "all stages", false};
}

/// What all the process's threads have spent, the renderer's included: on a busy machine a truer measure of the
/// work than the time on the wall.
double CpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ProcessMilliseconds() {
    return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// What the game's own thread has spent, where the renderer shades vertices and sorts triangles into tiles.
double ThreadMilliseconds() {
    return CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// Draw calls and triangles of one kind sent in a frame.
struct Drawing {
    int64_t draws = 0;
    int64_t triangles = 0;

    /// `asOne`: the items are drawn together, in one draw.
    void Add(const engine::View& view, const std::vector<engine::DrawItem>& items, bool asOne = false) {
        draws += asOne ? (items.empty() ? 0 : 1) : static_cast<int64_t>(items.size());
        for (const engine::DrawItem& item : items) {
            if (item.rangeCount == 0) {
                triangles += static_cast<int64_t>(item.mesh->IndexCount() / 3);
            }
            for (uint32_t range = item.firstRange; range < item.firstRange + item.rangeCount; ++range) {
                triangles += view.ranges[range].count / 3;
            }
        }
    }
};

/// What happened in one drawn frame, beside its time, so that the slowest frames can be told apart.
struct FrameRecord {
    double milliseconds = 0;
    double work = 0;
    double ownWork = 0;
    /// Of the game's thread: pages first touched, and times it was made to wait or gave way.
    int64_t pageFaults = 0;
    int64_t preempted = 0;
    int64_t yielded = 0;
    int64_t allocations = 0;
    /// Bytes that the heap took from the system, or gave back when negative.
    int64_t heapGrowth = 0;
    int64_t commits = 0;
    int64_t saveRequests = 0;
    int64_t goals = 0;
    int64_t collisions = 0;
    int64_t programs = 0;
    int64_t meshes = 0;
    int64_t textures = 0;
    int64_t buffers = 0;
    bool screenChanged = false;
    /// The driver's turns in the frame, in nanoseconds.
    desktop::Presenter::Turns turns;
    /// Of `ownWork`, what the game took before its frame was collected and drawn.
    double gameWork = 0;
    /// Sent in all the views of the frame drawn in that time, whose picture is the next to be shown: draws and
    /// triangles of solid things, and of shadows.
    Drawing solid;
    Drawing shadows;
};

/// The same things, counted since the start, to be taken apart frame by frame.
struct Tally {
    rusage thread{};
    int64_t allocations = 0;
    int64_t heap = 0;
    desktop::Graphics::Sent sent;
    desktop::Presenter::Turns turns;
};

desktop::Presenter::Turns operator-(const desktop::Presenter::Turns& after, const desktop::Presenter::Turns& before) {
    return {.lettingIn = after.lettingIn - before.lettingIn,
            .letIns = after.letIns - before.letIns,
            .waitingShown = after.waitingShown - before.waitingShown,
            .waitingComposed = after.waitingComposed - before.waitingComposed,
            .layers = after.layers - before.layers,
            .toCompose = after.toCompose - before.toCompose,
            .composing = after.composing - before.composing,
            .composed = after.composed - before.composed,
            .toSwap = after.toSwap - before.toSwap,
            .swapping = after.swapping - before.swapping};
}

/// Prints how the two threads took turns in the driver in each of `frames`: the mean, median and 99th percentile of
/// each time, in milliseconds a frame.
void ReportTurns(std::string_view scene, const std::vector<FrameRecord>& frames) {
    if (frames.empty()) {
        return;
    }
    fmt::print("\nThe driver's turns in a frame of {}, in ms\n{:<44}{:>8}{:>8}{:>8}\n", scene, "", "mean", "median",
               "p99");
    const auto row = [&](std::string_view what, auto of) {
        std::vector<double> values;
        values.reserve(frames.size());
        double sum = 0;
        for (const FrameRecord& frame : frames) {
            values.push_back(of(frame));
            sum += values.back();
        }
        fmt::print("{:<44}{:>8.3f}{:>8.3f}{:>8.3f}\n", what, sum / static_cast<double>(values.size()), Median(values),
                   Percentile(values, 0.99));
    };
    const auto ms = [](int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; };
    row("frame, from picture to picture", [](const FrameRecord& f) { return f.milliseconds; });
    row("game's thread: holding the driver", [&](const FrameRecord& f) {
        return f.milliseconds - ms(f.turns.lettingIn) - ms(f.turns.waitingShown) - ms(f.turns.waitingComposed);
    });
    row("game's thread: letting in (LetIn)", [&](const FrameRecord& f) { return ms(f.turns.lettingIn); });
    row("game's thread: times it let in", [](const FrameRecord& f) { return static_cast<double>(f.turns.letIns); });
    row("game's thread: waiting to be shown", [&](const FrameRecord& f) { return ms(f.turns.waitingShown); });
    row("game's thread: waiting for the composition",
        [&](const FrameRecord& f) { return ms(f.turns.waitingComposed); });
    row("presenting: waiting for the layers", [&](const FrameRecord& f) { return ms(f.turns.layers); });
    row("presenting: waiting to enter, to compose", [&](const FrameRecord& f) { return ms(f.turns.toCompose); });
    row("presenting: holding it, composing", [&](const FrameRecord& f) { return ms(f.turns.composing); });
    row("presenting: waiting for the composition", [&](const FrameRecord& f) { return ms(f.turns.composed); });
    row("presenting: waiting to enter, to swap", [&](const FrameRecord& f) { return ms(f.turns.toSwap); });
    row("presenting: holding it, swapping", [&](const FrameRecord& f) { return ms(f.turns.swapping); });
}

int64_t HeapBytes() {
    static app::HeapTaken heap;
    return heap.Bytes();
}

/// Draws and thousands of triangles, as "137/23.7".
std::string Sent(const Drawing& drawing) {
    return fmt::format("{}/{:.1f}", drawing.draws, static_cast<double>(drawing.triangles) / 1e3);
}

/// Prints the slowest hundredth of `frames`, each with what happened in it, and how often each thing happened in
/// those frames and in all of them.
void ReportSlowest(std::string_view scene, std::vector<FrameRecord> frames) {
    if (frames.empty()) {
        return;
    }
    const std::size_t all = frames.size();
    const auto share = [&](const std::vector<FrameRecord>& among, auto happened) {
        return 100.0 * static_cast<double>(std::ranges::count_if(among, happened)) /
               static_cast<double>(std::max<std::size_t>(among.size(), 1));
    };
    std::vector<double> times;
    times.reserve(all);
    for (const FrameRecord& frame : frames) {
        times.push_back(frame.milliseconds);
    }
    const double median = Median(times);
    std::ranges::sort(frames, std::greater{}, &FrameRecord::milliseconds);
    const std::vector<FrameRecord> slowest(
        frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(all / 100, 1)));
    fmt::print("\nThe slowest {} of {} frames of {} (median {:.1f} ms), with what happened in each\n", slowest.size(),
               all, scene, median);
    fmt::print("{:>7}{:>7}{:>7}{:>7}{:>7}{:>7}{:>7}{:>8}{:>8}{:>8}{:>7}{:>12}{:>12}  {}\n", "ms", "work", "own",
               "faults", "preempt", "yield", "allocs", "heap KiB", "let in", "to enter", "game", "solid", "shadows",
               "events");
    for (const FrameRecord& frame : slowest) {
        std::string events;
        const auto note = [&](int64_t count, std::string_view what) {
            if (count != 0) {
                events += fmt::format("{} {} ", count, what);
            }
        };
        note(frame.commits, "commit");
        note(frame.saveRequests, "save asked");
        note(frame.goals, "goal");
        note(frame.collisions, "collision");
        note(frame.programs, "shader built");
        note(frame.meshes, "mesh sent");
        note(frame.textures, "picture sent");
        note(frame.buffers, "buffer sent");
        note(frame.screenChanged ? 1 : 0, "screen changed");
        // The game's thread letting the presenting thread into the driver, and that thread waiting to get in.
        fmt::print("{:>7.1f}{:>7.1f}{:>7.1f}{:>7}{:>7}{:>7}{:>7}{:>8}{:>8.2f}{:>8.2f}{:>7.1f}{:>12}{:>12}  {}\n",
                   frame.milliseconds, frame.work, frame.ownWork, frame.pageFaults, frame.preempted, frame.yielded,
                   frame.allocations, frame.heapGrowth / 1024, static_cast<double>(frame.turns.lettingIn) / 1e6,
                   static_cast<double>(frame.turns.toCompose + frame.turns.toSwap) / 1e6, frame.gameWork,
                   Sent(frame.solid), Sent(frame.shadows), events);
    }
    fmt::print("{:<36}{:>9}{:>9}\n", "share of frames with", "slowest", "all");
    const auto row = [&](std::string_view what, auto happened) {
        fmt::print("{:<36}{:>8.0f}%{:>8.1f}%\n", what, share(slowest, happened), share(frames, happened));
    };
    row("a commit of the save", [](const FrameRecord& f) { return f.commits > 0; });
    row("a goal", [](const FrameRecord& f) { return f.goals > 0; });
    row("a collision of footballers", [](const FrameRecord& f) { return f.collisions > 0; });
    row("a shader built", [](const FrameRecord& f) { return f.programs > 0; });
    row("a mesh, picture or buffer sent", [](const FrameRecord& f) { return f.meshes + f.textures + f.buffers > 0; });
    row("the heap grown", [](const FrameRecord& f) { return f.heapGrowth > 0; });
    row("more than 100 pages touched", [](const FrameRecord& f) { return f.pageFaults > 100; });
    row("the game's thread preempted", [](const FrameRecord& f) { return f.preempted > 0; });
    row("a screen changed", [](const FrameRecord& f) { return f.screenChanged; });
    std::vector<double> own;
    own.reserve(slowest.size());
    for (const FrameRecord& frame : slowest) {
        own.push_back(frame.ownWork);
    }
    // What the frames drew and did, the slowest beside all, so that a heavier picture can be told from a busier
    // machine.
    const auto medians = [&](std::string_view what, auto of) {
        const auto median = [&](const std::vector<FrameRecord>& among) {
            std::vector<double> values;
            values.reserve(among.size());
            for (const FrameRecord& frame : among) {
                values.push_back(static_cast<double>(of(frame)));
            }
            return Median(values);
        };
        fmt::print("{:<36}{:>9.1f}{:>9.1f}\n", what, median(slowest), median(frames));
    };
    fmt::print("{:<36}{:>9}{:>9}\n", "median of", "slowest", "all");
    medians("the game's own work, ms", [](const FrameRecord& f) { return f.ownWork; });
    medians("of it the game's, before drawing, ms", [](const FrameRecord& f) { return f.gameWork; });
    medians("solid draws", [](const FrameRecord& f) { return f.solid.draws; });
    medians("solid triangles, thousands", [](const FrameRecord& f) { return f.solid.triangles / 1e3; });
    medians("shadow draws", [](const FrameRecord& f) { return f.shadows.draws; });
    medians("shadow triangles, thousands", [](const FrameRecord& f) { return f.shadows.triangles / 1e3; });
    std::vector<double> uncommitted;
    for (const FrameRecord& frame : frames) {
        if (frame.commits == 0) {
            uncommitted.push_back(frame.milliseconds);
        }
    }
    fmt::print(
        "the game's own work in the slowest: median {:.1f} ms; 99th percentile {:.1f} ms, {:.1f} ms leaving out "
        "the frames that commit the save\n",
        Median(own), Percentile(times, 0.99), Percentile(uncommitted, 0.99));
}

class Bench : public support::GameTest {
protected:
    Bench() {
        // Screens of their own after a match are measured by the journeys, not here.
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
        Setting("leaderboardEnabled", false);
    }

    ~Bench() override {
        _window.reset();
        Quit();
    }

    void BeforeStart() override {
        match::MatchController::MatchStarted().Subscribe(this, [this] { _player.CountKickOff(); });
        match::MatchController::GoalScored().Subscribe(this, [this] { ++_goals; });
        characters::CharacterBehaviour::CharacterCollided().Subscribe(this, [this] { ++_collisions; });
        if (_drawn) {
            _window =
                std::make_unique<desktop::Window>("Quendrix", "app/icon", kWindowSize, desktop::Window::Showing::Ahead);
            engine::Screen::SetVerticalSync(false);
        }
    }

    /// Runs one frame, as the window does: the game, and the collection of what it shows, then this frame's picture
    /// is drawn and handed over, to be filled and shown while the next frame runs; the picture before is shown
    /// meanwhile. Says how long it was from the showing of the picture before that to the showing of the one before,
    /// in milliseconds: the time between two pictures as the player sees them come. What happened in that time is
    /// left in `_lastFrame`.
    double TimedFrame() {
        if (engine::Time::FrameCount() != _lastTimedFrame) {
            // Other frames ran since: the time starts with this one's game.
            Show();
            Count();
        }
        RunFrames();
        const double gameWork = ThreadMilliseconds() - _counted.ownWork;
        std::optional<engine::Frame> frame;
        if (_window) {
            _window->Render(frame.emplace(engine::Frame::Collect()));
        }
        // With none shown since the clock started, the time is that of the game alone, as with no window.
        const auto shown = _window && _window->LastShown() > _counted.start ? _window->LastShown() : Clock::now();
        const double milliseconds = Milliseconds(shown - _counted.start);
        const double work = ProcessMilliseconds() - _counted.work;
        const double ownWork = ThreadMilliseconds() - _counted.ownWork;
        _work.push_back(work);
        _ownWork.push_back(ownWork);
        const Counted before = _counted;
        Count();
        const Tally& after = _counted.tally;
        _lastFrame = {
            .milliseconds = milliseconds,
            .work = work,
            .ownWork = ownWork,
            .pageFaults = after.thread.ru_minflt + after.thread.ru_majflt - before.tally.thread.ru_minflt -
                          before.tally.thread.ru_majflt,
            .preempted = after.thread.ru_nivcsw - before.tally.thread.ru_nivcsw,
            .yielded = after.thread.ru_nvcsw - before.tally.thread.ru_nvcsw,
            .allocations = after.allocations - before.tally.allocations,
            .heapGrowth = after.heap - before.tally.heap,
            .commits = _commits - before.commits,
            .saveRequests = _saveRequests - before.saveRequests,
            .goals = _goals - before.goals,
            .collisions = _collisions - before.collisions,
            .programs = after.sent.programs - before.tally.sent.programs,
            .meshes = after.sent.uploads.meshes - before.tally.sent.uploads.meshes,
            .textures = after.sent.uploads.textures - before.tally.sent.uploads.textures,
            .buffers = after.sent.uploads.buffers - before.tally.sent.uploads.buffers,
            .screenChanged = _counted.screen != before.screen,
            .turns = after.turns - before.tally.turns,
            .gameWork = gameWork,
        };
        if (frame) {
            // Counted after the clocks were read, and left out of the next frame's counts.
            const int64_t allocations = Allocations();
            const double ownWorkBefore = ThreadMilliseconds();
            Describe(*frame, _lastFrame);
            _counted.tally.allocations += Allocations() - allocations;
            _counted.ownWork += ThreadMilliseconds() - ownWorkBefore;
        }
        _counted.start = shown;
        _lastTimedFrame = engine::Time::FrameCount();
        return milliseconds;
    }

    /// What `frame` sends to be drawn, into its record.
    static void Describe(const engine::Frame& frame, FrameRecord& record) {
        for (const engine::View& view : frame.views) {
            record.solid.Add(view, view.opaque);
            record.shadows.Add(view, view.shadows, true);
        }
    }

    /// Takes the counts that a frame's record is the difference of, and starts the clocks.
    void Count() {
        _counted.tally = Take();
        _counted.screen = Panel() + "/" + Popup();
        _counted.goals = _goals;
        _counted.collisions = _collisions;
        _counted.commits = _commits;
        _counted.saveRequests = _saveRequests;
        _counted.work = ProcessMilliseconds();
        _counted.ownWork = ThreadMilliseconds();
        _counted.start = Clock::now();
    }

    /// Shows the picture drawn last, once it is finished.
    void Show() {
        if (_window) {
            _window->Present();
        }
    }

    Tally Take() const {
        Tally tally{.allocations = Allocations(), .heap = HeapBytes()};
        getrusage(RUSAGE_THREAD, &tally.thread);
        if (_window) {
            tally.sent = _window->Drawing().Counted();
            tally.turns = _window->Presenting().Counted();
        }
        return tally;
    }

    /// The median of the work of the frames timed so far, in milliseconds of all threads.
    std::string Work() const {
        return fmt::format("{:.1f} ms of work a frame on all threads, {:.1f} ms of it on the game's", Median(_work),
                           Median(_ownWork));
    }

    void Draw() {
        if (_window) {
            _window->Draw();
        }
    }

    static bool InPlay() {
        const auto* scene = match::SceneController::Instance();
        const auto* match = scene != nullptr ? scene->MatchController() : nullptr;
        return match != nullptr && match->State() != match::GameState::Over;
    }

    void ToAMatch() {
        if (!_player.ReachAMatch(kWayToAMatchSeconds)) {
            throw std::runtime_error("No way led to a match:" + _player.History());
        }
    }

    std::string Quality() const {
        return fmt::format("quality {}, {} x {}", engine::Screen::QualityLevel(), engine::Screen::Width(),
                           engine::Screen::Height());
    }

    bool _drawn = true;
    std::vector<double> _work;
    std::vector<double> _ownWork;
    soak::Monkey _player{*this, 7};
    std::unique_ptr<desktop::Window> _window;
    FrameRecord _lastFrame;
    /// The number of the last timed frame.
    std::int64_t _lastTimedFrame = -1;
    /// As the last timed frame's picture was started.
    struct Counted {
        Clock::time_point start;
        double work = 0;
        double ownWork = 0;
        Tally tally;
        std::string screen;
        int64_t goals = 0;
        int64_t collisions = 0;
        int64_t commits = 0;
        int64_t saveRequests = 0;
    } _counted;
    /// Counted by handlers that the fixture owns, which outlive a test's body.
    int _commits = 0;
    int _saveRequests = 0;
    int64_t _goals = 0;
    int64_t _collisions = 0;
};

TEST_F(Bench, Match) {
    Launch();
    engine::SaveFile::Committing().Subscribe(this, [this] { ++_commits; });
    // Sampled before the pass that answers the requests.
    engine::Application::On(engine::Phase::EndOfFrame).Subscribe(this, [this] {
        _saveRequests += stats::PlayerStats::IsSaveRequested() ? 1 : 0;
    });
    ToAMatch();
    support::ScriptedPlayer player(3);
    std::vector<double> frames;
    std::vector<FrameRecord> records;
    std::vector<double> saving;
    std::vector<double> onDemand;
    double settled = 0;
    while (static_cast<int>(frames.size()) < kMeasuredFrames) {
        if (!InPlay()) {
            ToAMatch();
            settled = 0;
        }
        player.Step();
        const int committed = _commits;
        const int requested = _saveRequests;
        const double milliseconds = TimedFrame();
        settled += kFrameTime;
        if (settled > kSettleSeconds) {
            frames.push_back(milliseconds);
            records.push_back(_lastFrame);
            if (_commits != committed) {
                saving.push_back(milliseconds);
            }
            if (_saveRequests != requested) {
                onDemand.push_back(milliseconds);
            }
        }
    }
    // A match ends after the measured frames: its saves on demand, as it is counted and paid, are timed on to its
    // result.
    std::vector<double> ending;
    for (int frame = 0; frame < kMatchEndFrames && ending.size() < 2; ++frame) {
        player.Step();
        const int requested = _saveRequests;
        const double milliseconds = TimedFrame();
        if (_saveRequests != requested) {
            ending.push_back(milliseconds);
        }
    }
    ReportSlowest("a match", records);
    ReportTurns("a match", records);
    const double median = Median(frames);
    Figures()["match_fps"] = {1000 / median,
                              fmt::format("median of {} frames of play, {}; {}", frames.size(), Quality(), Work())};
    Figures()["match_p99_ms"] = {Percentile(frames, 0.99), "99th percentile of the same frames"};
    Figures()["peak_rss_mib"] = {PeakResidentMib(), "highest resident set, from launch through the match"};
    Figures()["match_saving_frames"] = {static_cast<double>(saving.size()),
                                        fmt::format("of those frames, the ones that wrote save.db: median {:.1f} ms, "
                                                    "longest {:.1f} ms",
                                                    Median(saving), Percentile(saving, 1))};
    Figures()["match_saves_on_demand"] = {static_cast<double>(onDemand.size()),
                                          "of those frames, the ones that asked for a save on demand"};
    Figures()["match_end_save_ms"] = {
        Percentile(ending, 1),
        fmt::format("the longest of the {} frames that asked for a save on demand as the match ended", ending.size())};

    // Then more of the same play, with each stage timed. The waits for the device make the frame slower as a whole,
    // so these frames stay out of the figures above.
    Show();
    desktop::FrameSplit split;
    double game = 0;
    while (split.Frames() < kSplitFrames) {
        if (!InPlay()) {
            ToAMatch();
            settled = 0;
        }
        player.Step();
        const auto start = Clock::now();
        RunFrames();
        const double gameMilliseconds = Milliseconds(Clock::now() - start);
        settled += kFrameTime;
        const bool counted = settled > kSettleSeconds;
        _window->SetSplit(counted ? &split : nullptr);
        Draw();
        _window->SetSplit(nullptr);
        game += counted ? gameMilliseconds : 0;
    }
    Report(split, game, median);
}

TEST_F(Bench, CoinRush) {
    Setting("crEnabled", true);
    Setting("upgradeLevelRequirement", 9);
    Launch([](PlayerData& record) {
        record.SetLevel(5);
        record.SetWinCountAtCurrentLevel(match::GameController::Instance()->GetRequiredWinCountForLevel(5) - 1);
    });
    KickOff();
    Win();
    WaitForPanel("GameOverPanel");
    WaitFor(
        "the offer of a run",
        [this] {
            if (Popup() == "UnlockPopup" && support::PlayerHand::CanTap("UnlockPopup/Close")) {
                Hand().Tap("UnlockPopup/Close");
            }
            return Popup().empty() && support::PlayerHand::CanTap("GameOverPanel/CoinRush");
        },
        60);
    Tap("GameOverPanel/CoinRush");
    WaitForPanel("CoinRushPanel");
    auto& run = *match::SceneController::Instance()->CoinRushController();
    WaitFor("the start of the run", [&] { return run.IsMatchStarted(); });

    // The thumb runs at the nearest bot that stands, and the frames are timed while most bots are on the pitch.
    const Vec2 press = engine::Screen::Size() * Vec2(0.5F, 0.3F);
    engine::Input::QueuePointerDown(press);
    std::vector<std::pair<std::size_t, double>> frames;
    std::vector<FrameRecord> records;
    while (run.IsMatchStarted()) {
        const auto* self = run.Player();
        const coinrush::CoinRushCharacterBehaviour* prey = nullptr;
        std::size_t standing = 0;
        float best = 1e9F;
        for (const auto& bot : run.SpawnController().Bots()) {
            if (!bot || !bot->GetObject().IsActiveInHierarchy() ||
                bot->GetComponent<coinrush::CoinRushAgentController>()->IsKnockedOut()) {
                continue;
            }
            ++standing;
            const float distance = glm::distance(bot->GetObject().Position(), self->GetObject().Position());
            if (distance < best) {
                best = distance;
                prey = bot.Get();
            }
        }
        if (prey != nullptr) {
            const engine::Object& camera = engine::Camera::Main()->GetObject();
            const Vec3 way =
                engine::Normalized(engine::WithY(prey->GetObject().Position() - self->GetObject().Position(), 0));
            const Vec3 ahead = engine::Normalized(engine::WithY(camera.Forward(), 0));
            engine::Input::QueuePointerMove(press + Vec2(glm::dot(way, camera.Right()), glm::dot(way, ahead)) * 0.2F *
                                                        engine::Screen::Size().x);
        }
        frames.emplace_back(standing, TimedFrame());
        records.push_back(_lastFrame);
    }
    engine::Input::QueuePointerUp(press);
    std::size_t fullest = 0;
    for (const auto& frame : frames) {
        fullest = std::max(fullest, frame.first);
    }
    // At its fullest: with at least three quarters of the most bots that ever stood at once.
    std::vector<double> atFullest;
    std::vector<FrameRecord> fullestRecords;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (4 * frames[index].first >= 3 * fullest) {
            atFullest.push_back(frames[index].second);
            fullestRecords.push_back(records[index]);
        }
    }
    ReportSlowest("CoinRush at its fullest", fullestRecords);
    ReportTurns("CoinRush at its fullest", fullestRecords);
    Figures()["coinrush_fps"] = {1000 / Median(atFullest),
                                 fmt::format("median of the {} frames with at least 3/4 of the most bots standing "
                                             "({}), of {} in the run, {}; {}",
                                             atFullest.size(), fullest, frames.size(), Quality(), Work())};
}

TEST_F(Bench, Simulation) {
    // One core, as a phone's game thread has; the cores are given back after, or the tests that follow, and the
    // games that they launch, which inherit them, would run on that one alone.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    const struct GiveBack {
        cpu_set_t& all;
        ~GiveBack() { sched_setaffinity(0, sizeof(all), &all); }
    } giveBack{all};
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);
    _drawn = false;
    Launch();
    double gameSeconds = 0;
    Clock::duration wall{};
    for (int match = 0; match < kSimulatedMatches; ++match) {
        ToAMatch();
        support::ScriptedPlayer player(static_cast<std::uint64_t>(match) + 11);
        const auto start = Clock::now();
        while (InPlay()) {
            player.Step();
            RunFrames();
            gameSeconds += kFrameTime;
        }
        wall += Clock::now() - start;
    }
    Figures()["sim_realtime_factor"] = {gameSeconds / std::chrono::duration<double>(wall).count(),
                                        fmt::format("{} matches, {:.0f} s of game time at 60 frames a second, one core",
                                                    kSimulatedMatches, gameSeconds)};
}

TEST_F(Bench, MemoryOverMatches) {
    Launch();
    double atFirst = 0;
    for (int match = 1; match <= kLastCountedMatch; ++match) {
        ToAMatch();
        Win();
        // The result's screen is drawn once, so that drawing keeps what it keeps.
        Draw();
        if (match == kFirstCountedMatch) {
            atFirst = ResidentMib();
        }
    }
    Figures()["rss_growth_mib"] = {
        ResidentMib() - atFirst,
        fmt::format("resident set after match {} less that after match {}", kLastCountedMatch, kFirstCountedMatch)};
}

/// The real executable, on a data directory that it has used before: the time from its start until its breadcrumbs
/// name the menu.
TEST(MenuReady, WarmLaunches) {
    const std::string executable = (support::BuildDirectory() / "quendrix").string();
    const support::TemporaryDirectory data;
    const std::filesystem::path crumbs = data.Path() / "events.jsonl";
    std::vector<double> seconds;
    for (int launch = 0; launch <= kWarmLaunches; ++launch) {
        std::filesystem::remove(crumbs);
        std::vector<std::string> arguments{executable, "--data-dir", data.Path().string(), "--size", "540x960"};
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        pid_t game = 0;
        const auto start = Clock::now();
        ASSERT_EQ(posix_spawn(&game, executable.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        bool ready = false;
        while (!ready && Clock::now() - start < std::chrono::seconds(60)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::ifstream file(crumbs);
            for (std::string line; !ready && std::getline(file, line);) {
                ready =
                    line.find("\"navigation\"") != std::string::npos && line.find("MainMenuPanel") != std::string::npos;
            }
        }
        const auto elapsed = Clock::now() - start;
        kill(game, SIGTERM);
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(ready) << "The menu did not open";
        // The first launch makes the save and fills the caches.
        if (launch > 0) {
            seconds.push_back(std::chrono::duration<double>(elapsed).count());
        }
    }
    Figures()["menu_ready_s"] = {Median(seconds),
                                 fmt::format("median of {} warm launches of the executable", seconds.size())};
}

} // namespace
} // namespace quendrix::bench
