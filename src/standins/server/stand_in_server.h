#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/json/json.h"
#include "gm_client/config/client_settings.h"
#include "standins/server/call.h"
#include "standins/server/features.h"
#include "standins/server/server_settings.h"

namespace quendrix::standins {

/// Plays the game-management server: what the client needs of it, and no more. It owns the handshake and the tokens;
/// every other operation comes from one of the files that features.h lists.
///
/// It may be made on any thread, and handlers run one at a time, each in a transaction, but on any thread: neither
/// may touch the application (its `State`, assets, log, clock or random source). What the features need of the
/// assets is read before (`FeatureAssets`), and what the start has to tell the log is kept for the game to write.
class StandInServer {
public:
    /// Gives the reply; in an object, "ServerReturnCode" is 0 unless it is among the members. A `Refusal` gives its
    /// status, and an `engine::JsonError` 400.
    using Handler = std::function<engine::Json(Call& call)>;
    /// Adds members to the reply of a handshake, whose player and key the call has.
    using StartupHook = std::function<void(Call& call, engine::Json::Object& reply)>;

    /// Without a database file, or with one that a full or read-only disk will not let it use, its state ends with it.
    /// The default `assets` are read by the caller, on its thread.
    StandInServer(gm_client::ClientSettings client, ServerSettings settings, std::shared_ptr<engine::Clock> clock,
                  const std::filesystem::path& databaseFile = {}, const FeatureAssets& assets = FeatureAssets::Read());

    /// What went wrong as it was made, for the log.
    const std::vector<std::string>& StartWarnings() const { return _startWarnings; }

    engine::HttpResponse Handle(const engine::HttpRequest& request);
    /// For the handshakes to come.
    void SetSettings(ServerSettings settings);

    /// An operation under "/tracker", such as "/payment". It takes the game's id and a player's token.
    void OnTracker(std::string_view operation, Handler handler);
    /// An operation whose requests carry no token.
    void OnOpen(engine::HttpRequest::Method method, std::string path, Handler handler);
    void OnStartup(StartupHook hook) { _startupHooks.push_back(std::move(hook)); }
    /// For a feature to make its tables, and for tests. The table `players` has `id`, `device_id` and `country`.
    engine::Database& Database() { return _database; }
    int GameId() const { return _client.gameId; }

private:
    engine::Json Dispatch(const engine::HttpRequest& request);
    engine::Json::Object Initialize(Call& call);
    void Authenticate(Call& call) const;

    gm_client::ClientSettings _client;
    ServerSettings _settings;
    std::shared_ptr<engine::Clock> _clock;
    bool _isInMemory = true;
    std::vector<std::string> _startWarnings;
    engine::Database _database;
    std::map<std::pair<engine::HttpRequest::Method, std::string>, Handler> _routes;
    std::vector<StartupHook> _startupHooks;
    /// Each player's latest. They are never stored.
    std::map<std::int64_t, std::string> _tokens;
    std::mutex _mutex;
};

} // namespace quendrix::standins
