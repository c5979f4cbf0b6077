#include <csignal>
#include <cstdio>
#include <optional>

#include <fmt/format.h>

#include "app/console_log.h"
#include "app/frame_log.h"
#include "app/game.h"
#include "app/progress_witness.h"
#include "desktop/audio/haptic_vibrator.h"
#include "desktop/audio/open_al_output.h"
#include "desktop/window/browser.h"
#include "desktop/window/message_box.h"
#include "desktop/window/window.h"
#include "engine/render/model/level_builder.h"

namespace {

using namespace quendrix;

void Play(const app::Options& options) {
    app::Game game(options, std::make_shared<engine::SystemClock>());
    // A level of detail met first in a frame of play is built beside it, while a neighbouring one is drawn.
    engine::LevelBuilder levels;
    app::PrintLogToConsole();
    app::ProgressWitness witness;
    game.OpenSaves();
    desktop::Window window("Quendrix", "app/icon", options.windowSize);
    window.Rendering().Subscribe(&witness, &app::ProgressWitness::OnRendering);
    window.Presented().Subscribe(&witness, &app::ProgressWitness::OnPresented);
    std::optional<app::FrameLog> frames;
    if (!options.frameLog.empty()) {
        frames.emplace(options.frameLog, window);
    }
    engine::Provide<engine::AudioOutput>(desktop::OpenAlOutput::OpenSpeakers());
    engine::Provide<services::Vibrator>(std::make_shared<desktop::HapticVibrator>());
    engine::Provide<services::UrlOpener>(std::make_shared<desktop::Browser>());
    game.Start();
    window.Run(game.Application());
    game.Application().Quit();
}

} // namespace

int main(int argc, char** argv) {
    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto options = app::ParseOptions(argc, argv);
        if (const int* exitCode = std::get_if<int>(&options)) {
            return *exitCode;
        }
        Play(std::get<app::Options>(options));
        return EXIT_SUCCESS;
    } catch (const app::StartRefused& error) {
        fmt::print(stderr, "quendrix: {}\n", error.what());
        // Started from a desktop's menu, the game has no terminal to be read in.
        desktop::ShowErrorMessage("Quendrix", error.ForThePlayer());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quendrix: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
