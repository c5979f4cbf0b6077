/*
 * Answers the client's requests from a table of routes. Handle takes the lock, Dispatch finds the
 * route and runs its handler in a database transaction, and exceptions turn into error replies on
 * the way out. A client first calls Initialize, which finds or creates its player and issues a
 * token. The routes added through OnTracker then demand that token, and Authenticate fills in the
 * player and the payload key before the handler runs. If the database file stops working, the
 * state moves into memory and the server carries on.
 */
#include "standins/server/stand_in_server.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "engine/assets/assets.h"
#include "engine/storage/private_files.h"
#include "engine/values/strings.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/wire/zan_gm_security.h"
#include "standins/server/rivals.h"
#include "standins/store/receipts.h"

namespace quendrix::standins {
namespace {

using engine::Json;
using gm_client::ZanGmSecurity;
using Method = engine::HttpRequest::Method;

constexpr int kInternalError = 500;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS players ("
    "id INTEGER PRIMARY KEY, device_id TEXT NOT NULL UNIQUE, country TEXT NOT NULL)";

/// A file that cannot be used, on a full or read-only disk, leaves the server's state in memory for this run.
engine::Database OpenDatabase(const std::filesystem::path& file, bool& isInMemory, std::vector<std::string>& warnings) {
    // Stays true on each path but the one where the file opens and takes the schema; Dispatch
    // relies on it.
    isInMemory = true;
    if (!file.empty()) {
        try {
            engine::MakePrivateFile(file);
            // SQLite's write-ahead log and its index lie beside the database, and the log holds
            // the same data, so they are kept private too.
            for (const char* suffix : {"-wal", "-shm"}) {
                engine::KeepPrivate(file.string() + suffix);
            }
            engine::Database database(file);
            database.ExecuteScript(kSchema);
            isInMemory = false;
            return database;
        } catch (const engine::DatabaseError& error) {
            warnings.push_back(fmt::format("The stand-in server cannot write {} ({}); it keeps this run in memory",
                                           file.string(), error.what()));
        }
        try {
            // The file may still be readable when it cannot be written, so its players are carried
            // over if possible.
            engine::Database copy = engine::Database::CopyInMemory(file);
            copy.ExecuteScript(kSchema);
            return copy;
        } catch (const engine::DatabaseError& error) {
            warnings.push_back(
                fmt::format("The stand-in server cannot read {} either ({})", file.string(), error.what()));
        }
    }
    engine::Database database;
    database.ExecuteScript(kSchema);
    return database;
}

engine::DateTime ToDateTime(engine::UtcTime time) {
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
    return engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(sinceEpoch.count()));
}

/// Takes as long whichever character differs.
bool IsSameSecret(std::string_view a, std::string_view b) {
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// A real server would go by the address. "pt-BR" gives "BR", and a locale without a region "US".
std::string CountryOf(std::string_view locale) {
    const std::vector<std::string> parts = engine::Split(locale, '-');
    // Only a last part of two characters counts: "zh-Hans-CN" gives "CN", but "zh-Hans" gives
    // "US".
    return parts.size() > 1 && parts.back().size() == 2 ? parts.back() : "US";
}

engine::HttpResponse Reply(int status, const Json& body) {
    return {.status = status, .body = body.ToString(), .headers = {{"Content-Type", "application/json"}}};
}

engine::HttpResponse ErrorReply(int status, const std::exception& error) {
    return Reply(status, Json::Object{{gm_client::kReturnCodeKey, status}, {"error", error.what()}});
}

} // namespace

FeatureAssets FeatureAssets::Read() {
    return {.leagues = engine::Assets::Load<LeagueRules>("config/leaderboards"),
            .receiptKey = StoreSettings::Current().receiptKey};
}

// OpenDatabase writes to _isInMemory and _startWarnings during the initialisation of _database, so
// the class must declare both before it.
StandInServer::StandInServer(gm_client::ClientSettings client, ServerSettings settings,
                             std::shared_ptr<engine::Clock> clock, const std::filesystem::path& databaseFile,
                             const FeatureAssets& assets)
    : _client(std::move(client)),
      _settings(std::move(settings)),
      _clock(std::move(clock)),
      _database(OpenDatabase(databaseFile, _isInMemory, _startWarnings)) {
    OnOpen(Method::Post, "/tracker/initialize", [this](Call& call) { return Initialize(call); });
    OnOpen(Method::Get, "/getServerTime", [](Call& call) {
        return Json::Object{{"timestamp", std::to_string(call.now.UnixMilliseconds())}};
    });
    // Comes after the database is open, because features create their tables in it as they
    // register.
    AddFeatures(*this, assets);
}

void StandInServer::SetSettings(ServerSettings settings) {
    // The lock that Handle holds, so the settings cannot change in the middle of a request.
    const std::scoped_lock lock(_mutex);
    _settings = std::move(settings);
}

void StandInServer::OnOpen(Method method, std::string path, Handler handler) {
    // A second registration of the same method and path replaces the first.
    _routes[{method, std::move(path)}] = std::move(handler);
}

void StandInServer::OnTracker(std::string_view operation, Handler handler) {
    OnOpen(Method::Post, fmt::format("/tracker{}", operation), [this, handler = std::move(handler)](Call& call) {
        Authenticate(call);
        return handler(call);
    });
}

engine::HttpResponse StandInServer::Handle(const engine::HttpRequest& request) {
    const std::scoped_lock lock(_mutex);
    try {
        Json body = Dispatch(request);
        if (body.IsObject()) {
            // Adds the success code only where the handler set none: a rejected receipt keeps its
            // 4001, though the HTTP status is still 200.
            body.AsObject().TryAdd(gm_client::kReturnCodeKey, 0);
        }
        return Reply(gm_client::kHttpOk, body);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.Status(), refusal);
    } catch (const engine::JsonError& error) {
        return ErrorReply(Refusal::kBadRequest, error);
    } catch (const std::exception& error) {
        return ErrorReply(kInternalError, error);
    }
}

Json StandInServer::Dispatch(const engine::HttpRequest& request) {
    const auto route = _routes.find({request.method, request.Path()});
    if (route == _routes.end()) {
        throw Refusal("There is no such operation", Refusal::kNotFound);
    }
    if (request.body.size() > Call::kMaxBytes) {
        throw Refusal("The request is too large", Refusal::kTooLarge);
    }
    // The clock is read once, so the whole call works with a single time.
    Call call{engine::HttpForm::Decode(request.body), _database, ToDateTime(_clock->UtcNow())};
    Json body;
    try {
        _database.Transaction([&] { body = route->second(call); });
    } catch (const engine::DatabaseError& error) {
        // A copy would not help if the database is damaged or already in memory, so these errors
        // go on to Handle.
        if (error.IsDamage() || _isInMemory) {
            throw;
        }
        // The disk has filled up or turned read-only: the rest of the run goes on in memory from the last commit.
        _database = _database.CopyInMemory();
        _isInMemory = true;
        // The handler runs a second time for the same request, so whatever it changes outside the
        // database must bear repeating. Initialize does: its second token replaces the first.
        _database.Transaction([&] { body = route->second(call); });
    }
    return body;
}

Json::Object StandInServer::Initialize(Call& call) {
    if (call.Integer("gameId") != _client.gameId || !IsSameSecret(call.Text("secretKey"), _client.secretKey)) {
        throw Refusal("The game id or the secret is wrong", Refusal::kUnauthorized);
    }
    const std::string deviceId = call.Text("deviceId");
    if (deviceId.empty()) {
        throw Refusal("The device id is empty");
    }
    // A known device keeps its row, and with it its id and the country of its first call, even if
    // the locale has changed since.
    _database.Execute("INSERT OR IGNORE INTO players (device_id, country) VALUES (?, ?)",
                      {deviceId, CountryOf(call.Text("locale"))});
    const engine::SqlRow player = _database.Query("SELECT id, country FROM players WHERE device_id = ?", {deviceId})[0];
    const std::string token = ZanGmSecurity::GenerateRandomBase64String() + ZanGmSecurity::GenerateRandomBase64String();
    // Both are set before the hooks run, since a hook such as AddPlayerData looks up the player
    // and seals data for it.
    call.playerId = player.Integer(0);
    call.payloadKey = ZanGmSecurity::MakeKey(_client.keyPrefix, token);

    Json::Object reply{{"playerId", call.playerId},
                       {"token", token},
                       {"serverTime", call.now.UnixMilliseconds()},
                       {"countryCode", player.Text(1)},
                       {"gameSettings", _settings.gameSettings.ToString()},
                       {"settings", call.Seal(_settings.remoteSettings.ToString())}};
    for (const StartupHook& hook : _startupHooks) {
        hook(call, reply);
    }
    // Replaces the player's earlier token, which stops working from here on. If a hook throws, the
    // earlier one stays valid.
    _tokens[call.playerId] = token;
    return reply;
}

void StandInServer::Authenticate(Call& call) const {
    // In these calls the field carries the token from Initialize, not the game's secret.
    const std::string token = call.Text("secretKey");
    const auto owner =
        std::ranges::find_if(_tokens, [&](const auto& issued) { return IsSameSecret(issued.second, token); });
    // The test for a missing owner must stay first, because the last one reads the owner. A form
    // without a player id passes, as the token alone names the player.
    if (owner == _tokens.end() || call.Integer("gameId") != _client.gameId ||
        (call.form.Find("playerId") && call.Integer("playerId") != owner->first)) {
        throw Refusal("The token is not this player's", Refusal::kUnauthorized);
    }
    call.playerId = owner->first;
    // Derived just as in Initialize, so that both sides of a session share one key; change the two
    // together.
    call.payloadKey = ZanGmSecurity::MakeKey(_client.keyPrefix, token);
}

} // namespace quendrix::standins
