#include <set>

#include "engine/values/strings.h"
#include "gm_client/session/outbox.h"
#include "standins/server/features.h"
#include "standins/server/stand_in_server.h"

namespace quendrix::standins {
namespace {

using engine::Json;
using gm_client::SentSessionData;

// An entry stays in `unacknowledged` until the client confirms that it has left the outbox, so one that is sent again
// because its reply was lost counts once.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS player_data (
        player_id INTEGER PRIMARY KEY,
        data TEXT NOT NULL DEFAULT '{}',
        diff_count INTEGER NOT NULL DEFAULT 0,
        play_seconds INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS unacknowledged (player_id INTEGER NOT NULL, key TEXT NOT NULL, entry TEXT NOT NULL);
)";

engine::SqlRow DataAndCount(Call& call) {
    call.database.Execute("INSERT OR IGNORE INTO player_data (player_id) VALUES (?)", {call.playerId});
    return call.database.Query("SELECT data, diff_count FROM player_data WHERE player_id = ?", {call.playerId})[0];
}

void AddPlayerData(Call& call, Json::Object& reply) {
    const engine::SqlRow stored = DataAndCount(call);
    const Json copy = Json::Object{{"data", stored.Text(0)}, {"remotePlayerDataDiffCount", stored.Integer(1)}};
    reply.Set("remotePlayerData", call.Seal(copy.ToString()));
}

/// Notes the entries as received, and gives those that had not been.
std::vector<SentSessionData> TakeNewEntries(Call& call) {
    auto entries = engine::FromJson<std::vector<SentSessionData>>(
        Json::Parse(call.Unsealed("sessionData")).At("impressionDataList"));
    // Compared whole, because two entries of one second share their key.
    std::set<std::string> known;
    for (const auto& row :
         call.database.Query("SELECT entry FROM unacknowledged WHERE player_id = ?", {call.playerId})) {
        known.insert(row.Text(0));
    }
    std::erase_if(entries, [&](const SentSessionData& entry) { return known.contains(engine::ToFlatJson(entry)); });
    for (const SentSessionData& entry : entries) {
        if (entry.Key.empty() || entry.Duration < 0 || !std::in_range<std::int64_t>(entry.RemotePlayerDataCount)) {
            throw Refusal("A session entry is malformed");
        }
        call.database.Execute("INSERT INTO unacknowledged VALUES (?, ?, ?)",
                              {call.playerId, entry.Key, engine::ToFlatJson(entry)});
    }
    return entries;
}

/// A difference that does not fit is skipped, not refused: a refusal would block the client's outbox for ever.
Json::Object UpdateSessionData(Call& call) {
    call.Integer("mediation");
    const std::vector<SentSessionData> entries = TakeNewEntries(call);
    const engine::SqlRow stored = DataAndCount(call);
    std::int64_t count = stored.Integer(1);
    std::int64_t seconds = 0;
    for (const SentSessionData& entry : entries) {
        count = std::max(count, static_cast<std::int64_t>(entry.RemotePlayerDataCount));
        seconds += entry.Duration;
    }
    call.database.Execute(
        "UPDATE player_data SET data = ?, diff_count = ?, play_seconds = play_seconds + ? WHERE player_id = ?",
        {gm_client::ApplyDifferences(stored.Text(0), entries), count, seconds, call.playerId});
    return {};
}

Json::Object Acknowledge(Call& call) {
    for (const std::string& key : engine::Split(call.Text("keys"), ',')) {
        call.database.Execute("DELETE FROM unacknowledged WHERE player_id = ? AND key = ?", {call.playerId, key});
    }
    return {};
}

Json::Object DeletePlayerData(Call& call) {
    call.database.Execute("UPDATE player_data SET data = '{}' WHERE player_id = ?", {call.playerId});
    return {};
}

} // namespace

void AddSessions(StandInServer& server) {
    server.Database().ExecuteScript(kSchema);
    server.OnStartup(AddPlayerData);
    server.OnTracker("/updateSessionData", UpdateSessionData);
    server.OnTracker("/updateSessionDataSuccess", Acknowledge);
    server.OnTracker("/deleteRemotePlayerData", DeletePlayerData);
}

} // namespace quendrix::standins
