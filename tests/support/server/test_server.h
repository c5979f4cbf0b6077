#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/in_process_network.h"
#include "standins/server/stand_in_server.h"

namespace quendrix::support {

/// What to do with a request instead of, or on top of, serving it.
struct Fault {
    /// With a status or a body, the server never sees the request. The other defaults to 200 or to nothing.
    std::optional<int> status;
    std::optional<std::string> body;
    /// The reply takes this many real seconds. Beyond the time-out, the server has acted but the client never hears.
    double delay = 0;
    /// Laid over the members of the server's own reply.
    engine::Json::Object members;
};

/// The stand-in server with no socket, on the test's clock. Keep it across restarts, and it keeps its state:
///
///     TestServer server(R"({"matchTime": 20})");
///     app::Game game(options, clock);
///     server.Connect();
///     game.Start();
///
/// An operation is named by the end of its path: "/initialize", "/payment".
class TestServer {
public:
    /// The text of a settings file.
    explicit TestServer(std::string_view settings = "{}") { SetSettings(settings); }

    /// Becomes the running application's network. Call it for each application, before that sends anything.
    engine::InProcessNetwork& Connect();
    /// For the handshakes to come.
    void SetSettings(std::string_view settings);

    /// Holds for every later request of the operation; "" stands for all of them.
    void Force(const std::string& operation, Fault fault) { _faults[operation] = std::move(fault); }
    void StopForcing() { _faults.clear(); }
    /// While down, requests fail to connect although the device is on a network.
    void SetDown(bool isDown) { _isDown = isDown; }

    /// The forms posted to the operation so far, forced or not, apart from those sent while the server was down.
    std::vector<engine::HttpForm> Requests(std::string_view operation) const;
    /// The server's copy of the data of its first player.
    engine::Json PlayerData();
    /// Exists from the first `Connect` on.
    standins::StandInServer& Server() { return *_server; }

private:
    engine::HttpResponse Serve(const engine::HttpRequest& request, engine::InProcessNetwork& network);

    standins::ServerSettings _settings;
    std::unique_ptr<standins::StandInServer> _server;
    std::map<std::string, Fault> _faults;
    std::vector<engine::HttpRequest> _requests;
    bool _isDown = false;
};

} // namespace quendrix::support
