// The scenes measured: a match in full play and a CoinRush run, drawn in a window of 540 x 960 with the frame cap
// off; matches with no window on one core; two hundred matches for the memory that stays; and the real executable
// from launch to its menu.
#include <cctype>
#include <chrono>
#include <fstream>
#include <thread>

#include <GLES3/gl31.h>
#include <fmt/format.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "bench/figures.h"
#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "coinrush/spawning/coin_rush_spawn_controller.h"
#include "desktop/graphics/frame_split.h"
#include "desktop/window/window.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/input/input.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "soak/monkey.h"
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
        if (_drawn) {
            _window = std::make_unique<desktop::Window>("Quendrix", "app/icon", kWindowSize);
            engine::Screen::SetVerticalSync(false);
        }
    }

    /// Runs one frame and draws it, and says how long both took, in milliseconds.
    double TimedFrame() {
        const auto start = Clock::now();
        const double work = ProcessMilliseconds();
        const double ownWork = ThreadMilliseconds();
        RunFrames();
        Draw();
        _work.push_back(ProcessMilliseconds() - work);
        _ownWork.push_back(ThreadMilliseconds() - ownWork);
        return Milliseconds(Clock::now() - start);
    }

    /// The median of the work of the frames timed so far, in milliseconds of all threads.
    std::string Work() const {
        return fmt::format("{:.1f} ms of work a frame on all threads, {:.1f} ms of it on the game's", Median(_work),
                           Median(_ownWork));
    }

    void Draw() {
        if (_window) {
            _window->Draw();
            // The picture counts only once it is finished.
            glFinish();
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
};

TEST_F(Bench, Match) {
    Launch();
    ToAMatch();
    support::ScriptedPlayer player(3);
    std::vector<double> frames;
    double settled = 0;
    while (static_cast<int>(frames.size()) < kMeasuredFrames) {
        if (!InPlay()) {
            ToAMatch();
            settled = 0;
        }
        player.Step();
        const double milliseconds = TimedFrame();
        settled += kFrameTime;
        if (settled > kSettleSeconds) {
            frames.push_back(milliseconds);
        }
    }
    const double median = Median(frames);
    Figures()["match_fps"] = {1000 / median,
                              fmt::format("median of {} frames of play, {}; {}", frames.size(), Quality(), Work())};
    Figures()["match_p99_ms"] = {Percentile(frames, 0.99), "99th percentile of the same frames"};
    Figures()["peak_rss_mib"] = {PeakResidentMib(), "highest resident set, from launch through the match"};

    // Then more of the same play, with each stage timed. The waits for the device make the frame slower as a whole,
    // so these frames stay out of the figures above.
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
    }
    engine::Input::QueuePointerUp(press);
    std::size_t fullest = 0;
    for (const auto& frame : frames) {
        fullest = std::max(fullest, frame.first);
    }
    // At its fullest: with at least three quarters of the most bots that ever stood at once.
    std::vector<double> atFullest;
    for (const auto& [bots, milliseconds] : frames) {
        if (4 * bots >= 3 * fullest) {
            atFullest.push_back(milliseconds);
        }
    }
    Figures()["coinrush_fps"] = {1000 / Median(atFullest),
                                 fmt::format("median of the {} frames with at least 3/4 of the most bots standing "
                                             "({}), of {} in the run, {}; {}",
                                             atFullest.size(), fullest, frames.size(), Quality(), Work())};
}

TEST_F(Bench, Simulation) {
    // One core, as a phone's game thread has.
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
