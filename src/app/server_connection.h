#pragma once

#include <memory>
#include <string_view>

#include "app/options.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace quendrix::standins {
class HttpListener;
}

namespace quendrix::app {

/// Gives the client its configuration and a network, and runs the stand-in server when no other is named.
class ServerConnection : public engine::Tracked {
public:
    explicit ServerConnection(std::shared_ptr<engine::Clock> clock);
    ~ServerConnection();

    /// A network that has been provided already stays, and then no server is started.
    /// Throws for a file or an address that cannot be used.
    void Open(const Options& options);

private:
    std::string StartStandIn(const Options& options);

    std::shared_ptr<engine::Clock> _clock;
    std::unique_ptr<standins::HttpListener> _standIn;
    /// Writes what the stand-in's start had to tell the log, from the game's thread, once it is made.
    engine::Token _telling = engine::Token::None;
};

/// Whether the address names this machine.
bool IsLoopback(std::string_view url);

} // namespace quendrix::app
