#pragma once

#include <memory>

#include "app/options.h"
#include "app/server_connection.h"
#include "engine/core/application.h"

namespace quendrix::app {

/// The whole game without its window: the executable, the tests and the tools all start it through this class.
/// Between the constructor and `Start`, the caller may listen to the log and provide services of its own.
class Game {
public:
    /// Makes the application, with its assets and component types.
    Game(Options options, std::shared_ptr<engine::Clock> clock);

    /// Opens the saves, provides every outside service that is still missing, and loads the scene.
    /// Throws, with a message fit for the player, when the game cannot start.
    void Start();

    engine::Application& Application() { return _application; }

private:
    Options _options;
    /// Outlasts the application, whose last report it still takes.
    ServerConnection _server;
    engine::Application _application;
};

} // namespace quendrix::app
