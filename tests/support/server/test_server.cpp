#include "support/server/test_server.h"

#include "engine/core/state.h"

namespace quendrix::support {
namespace {

/// Whichever application is running has the time.
class ApplicationClock final : public engine::Clock {
public:
    // Looks the service up on each call, because the server that holds this clock is kept across
    // restarts and must then follow the next application's time.
    std::chrono::nanoseconds Elapsed() const override { return engine::Service<Clock>().Elapsed(); }
    engine::UtcTime UtcNow() const override { return engine::Service<Clock>().UtcNow(); }
    std::chrono::seconds UtcOffset() const override { return engine::Service<Clock>().UtcOffset(); }
};

} // namespace

engine::InProcessNetwork& TestServer::Connect() {
    // Only the first call builds the server, so a later application meets the same server state
    // behind a new handler.
    if (!_server) {
        _server = std::make_unique<standins::StandInServer>(gm_client::ClientSettings::Current(), _settings,
                                                            std::make_shared<ApplicationClock>());
    }
    auto& network = engine::Network::Use<engine::InProcessNetwork>();
    network.SetHandler([this, &network](const engine::HttpRequest& request) { return Serve(request, network); });
    return network;
}

void TestServer::SetSettings(std::string_view settings) {
    _settings = standins::ServerSettings::Parse(settings, "The test's text");
    if (_server) {
        _server->SetSettings(_settings);
    }
}

engine::HttpResponse TestServer::Serve(const engine::HttpRequest& request, engine::InProcessNetwork& network) {
    // Comes before the recording, which keeps these requests out of what Requests returns.
    if (_isDown) {
        return engine::HttpResponse::Failure(engine::TransportError::Connection, "Couldn't connect to server");
    }
    _requests.push_back(request);
    // Backwards, so that "" comes last.
    const auto forced = std::find_if(_faults.rbegin(), _faults.rend(),
                                     [&](const auto& entry) { return request.Path().ends_with(entry.first); });
    const Fault fault = forced != _faults.rend() ? forced->second : Fault();
    network.DelayResponse(fault.delay);
    if (fault.status || fault.body) {
        return {fault.status.value_or(200), fault.body.value_or("")};
    }
    engine::HttpResponse response = _server->Handle(request);
    // Every served reply passes through JSON, so the text sent is ToString's rendering even when
    // no members are laid over it.
    engine::Json reply = engine::Json::Parse(response.body);
    for (const auto& [name, value] : fault.members) {
        reply.Set(name, value);
    }
    response.body = reply.ToString();
    return response;
}

std::vector<engine::HttpForm> TestServer::Requests(std::string_view operation) const {
    std::vector<engine::HttpForm> forms;
    for (const engine::HttpRequest& request : _requests) {
        if (request.Path().ends_with(operation)) {
            forms.push_back(engine::HttpForm::Decode(request.body));
        }
    }
    return forms;
}

engine::Json TestServer::PlayerData() {
    // Needs an earlier Connect, which makes the server. The lowest player_id counts as the first
    // player.
    return engine::Json::Parse(
        _server->Database().Query("SELECT data FROM player_data ORDER BY player_id").at(0).Text(0));
}

} // namespace quendrix::support
