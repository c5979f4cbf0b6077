#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "app/options.h"
#include "app/server_connection.h"
#include "engine/core/application.h"

namespace quendrix::app {

/// The game cannot start, for a reason that the player can mend. `what` gives it for the log.
class StartRefused : public std::runtime_error {
public:
    StartRefused(const std::string& reason, std::string forThePlayer)
        : std::runtime_error(reason), _forThePlayer(std::move(forThePlayer)) {}

    /// In the player's language.
    const std::string& ForThePlayer() const { return _forThePlayer; }

private:
    std::string _forThePlayer;
};

/// The whole game without its window: the executable, the tests and the tools all start it through this class.
/// Between the constructor and `Start`, the caller may listen to the log and provide services of its own.
class Game {
public:
    /// Makes the application, with its assets and component types.
    Game(Options options, std::shared_ptr<engine::Clock> clock);

    /// Opens the saves, claiming their folder, unless that was done already. Throws StartRefused when another game
    /// holds the folder: before its window is made, that game's player sees no window come and go.
    void OpenSaves();
    /// Opens the saves as `OpenSaves` does, provides every outside service that is still missing, and loads the scene.
    /// Throws, with a message fit for the player, when the game cannot start.
    void Start();

    engine::Application& Application() { return _application; }

private:
    Options _options;
    bool _savesOpen = false;
    bool _saveWasDamaged = false;
    /// Outlasts the application, whose last report it still takes.
    ServerConnection _server;
    engine::Application _application;
};

} // namespace quendrix::app
