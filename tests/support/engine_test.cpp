/*
 * Runs an engine application frame by frame on a virtual clock that the tests advance. Starting
 * creates the application, hooks up the log watcher and registers assets and component types; the
 * frame helpers then step the clock and the application together.
 */
#include "support/engine_test.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/component_types.h"
#include "support/test_paths.h"

namespace quendrix::support {

void LogWatcher::Watch() {
    engine::Log::MessageLogged().Subscribe(this, [this](engine::LogChannel channel, std::string_view message) {
        _messages[channel].emplace_back(message);
    });
    engine::Log::CallbackFailed().Subscribe(this, [this](std::string_view message) {
        EXPECT_TRUE(_allowFailures) << "An exception escaped from a callback: " << message;
    });
}

EngineTest::EngineTest() {
    Start();
}

EngineTest::~EngineTest() = default;

void EngineTest::Start() {
    // The application must exist before the watcher subscribes to its log.
    _application.emplace(_clock, 1);
    Watch();
    engine::Assets::AddRoot(SourceDirectory() / "assets");
    engine::Assets::AddRoot(BuildDirectory() / "generated");
    engine::AddComponentTypes(Types());
}

void EngineTest::Restart() {
    _application->Quit();
    _application.reset();
    Start();
}

void FrameRunner::RunFrames(int count, double frameTime) {
    for (int frame = 0; frame < count; ++frame) {
        _clock->Advance(frameTime);
        App().RunFrame();
    }
}

void FrameRunner::RunFor(double seconds) {
    // Rounds to whole frames: 1.1 s gives 66 frames, while 0.005 s gives none.
    RunFrames(engine::RoundToInt(seconds / kFrameTime));
}

bool FrameRunner::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last frame before giving up.
    for (double elapsed = 0; !condition(); elapsed += kFrameTime) {
        if (elapsed >= maxSeconds) {
            return false;
        }
        RunFrames();
    }
    return true;
}

engine::Template EngineTest::MakeTemplate(std::string yaml) {
    // The counter carries on across restarts, so names such as inline1 and inline2 do not repeat
    // within a fixture.
    const std::string name = fmt::format("inline{}", ++_templateCount);
    engine::Assets::AddText(name + ".yaml", std::move(yaml));
    return engine::Template(name);
}

} // namespace quendrix::support
