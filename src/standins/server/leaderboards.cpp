/*
 * Keeps one season per player and mode in the database, and serves three open operations besides
 * adding to the startup reply. Each request gets a `Boards` of its own, which works through that
 * call's database. Rankings are not stored: they are computed on demand from the player's profile,
 * the season and the rivals. Ended seasons are paid for and replaced only at startup and on a
 * refresh; the ranking and score operations leave them out.
 */
#include "engine/values/number_text.h"
#include "engine/values/strings.h"
#include "gm_client/wire/reward_by_rank.h"
#include "standins/server/features.h"
#include "standins/server/rivals.h"
#include "standins/server/stand_in_server.h"

namespace quendrix::standins {
namespace {

using engine::Json;

// Every player has a board of each mode to themselves. The row of an ended season is replaced, under an id that is
// never used again, in the transaction whose reply carries its reward.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS seasons (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER NOT NULL,
        mode INTEGER NOT NULL,
        level INTEGER NOT NULL,
        region TEXT NOT NULL,
        starts_at INTEGER NOT NULL,
        ends_at INTEGER NOT NULL,
        score INTEGER NOT NULL DEFAULT 0,
        UNIQUE (player_id, mode));
    CREATE TABLE IF NOT EXISTS profiles (player_id INTEGER PRIMARY KEY, data TEXT NOT NULL);
)";

constexpr int kLeaderboardSource = 1;
// Stored for boards that are not regional, and for a regional one when the country is empty.
constexpr const char* kNoRegion = "NaN";

/// One request's view of one player's boards.
class Boards {
public:
    Boards(const LeagueRules& rules, int gameId, Call& call) : _rules(rules), _gameId(gameId), _call(call) {}

    // The player's id must already be in the call, since `IdentifyPlayer` is not used here.
    void AddToStartup(Json::Object& reply) {
        // A player without boards is told nothing: given an empty list, the client would never ask for its first.
        if (!Seasons().empty()) {
            RollAndDescribe(reply);
        }
    }

    Json Refresh() {
        IdentifyPlayer();
        StoreProfile("lbPlayerData");
        const std::string country = _call.Text("countryCode");
        // Modes are opened in order from 0 and a row is only ever replaced, so the number of rows
        // is also the first mode without one. With two rows and three modes, only mode 2 is
        // opened.
        for (auto mode = std::ssize(Seasons()); mode < std::ssize(_rules.modes); ++mode) {
            Open({.mode = mode,
                  .level = 1,
                  .region = mode == Season::kRegional && !country.empty() ? country : kNoRegion});
        }
        Json::Object reply;
        RollAndDescribe(reply);
        return reply;
    }

    Json GetRankingList() {
        IdentifyPlayer();
        Json::Array rankings;
        for (const Season& season : AskedSeasons()) {
            rankings.push_back(RankingOf(season));
        }
        return rankings;
    }

    Json IncreaseScore() {
        IdentifyPlayer();
        const std::int64_t delta = _call.Integer("deltaScore");
        // A delta that fits an int cannot overflow the 64-bit sum below, as a stored score stays
        // within 32 bits.
        if (!std::in_range<int>(delta)) {
            throw Refusal("The score is out of range");
        }
        // Stored before the loop, so that the previous and the new rank are both computed with the
        // same profile.
        StoreProfile("playerData");
        Json::Array rankings;
        for (Season& season : AskedSeasons()) {
            const int previousRank = RankIn(season);
            // Keeps the score between 0 and 4294967295: a score of 30 with a delta of -50 becomes
            // 0.
            season.score = std::clamp<std::int64_t>(season.score + delta, 0, UINT32_MAX);
            _call.database.Execute("UPDATE seasons SET score = ? WHERE id = ?", {season.score, season.id});
            rankings.push_back(RankingOf(season));
            rankings.back().Set("previousRank", previousRank);
        }
        return rankings;
    }

private:
    std::int64_t Now() const { return _call.now.UnixMilliseconds(); }

    /// These calls carry no token, so all that can be checked is that the player exists.
    void IdentifyPlayer() {
        // Set first, because the query below and the later ones of this request take the id from
        // the call.
        _call.playerId = _call.Integer("playerId");
        if (_call.Integer("gameId") != _gameId ||
            _call.database.Query("SELECT 1 FROM players WHERE id = ?", {_call.playerId}).empty()) {
            throw Refusal("There is no such game or player");
        }
    }

    void StoreProfile(std::string_view field) {
        // What is stored is the parsed value written out again, not the text as it came.
        const Json profile = Json::Parse(_call.Text(field)).AsObject();
        _call.database.Execute("INSERT OR REPLACE INTO profiles VALUES (?, ?)", {_call.playerId, profile.ToString()});
    }

    std::vector<Season> Seasons() const {
        std::vector<Season> seasons;
        for (const engine::SqlRow& row : _call.database.Query(
                 "SELECT id, mode, level, region, starts_at, ends_at, score FROM seasons WHERE player_id = ? "
                 "ORDER BY mode",
                 {_call.playerId})) {
            // Filled by position: the columns of the query must stay in the order of the fields of
            // `Season`.
            seasons.push_back({row.Integer(0), row.Integer(1), row.Integer(2), row.Text(3), row.Integer(4),
                               row.Integer(5), row.Integer(6)});
        }
        return seasons;
    }

    /// Those that the request names, as far as they are the player's and still running.
    std::vector<Season> AskedSeasons() const {
        const std::string list = _call.Text("leaderboards");
        std::vector<std::int64_t> ids;
        // An empty list names no board and gives an empty result, while a missing field is refused
        // by `Text`.
        for (const std::string& text : list.empty() ? std::vector<std::string>() : engine::Split(list, ',')) {
            const auto id = engine::ParseInteger(text);
            if (!id) {
                throw Refusal("A board's id is malformed");
            }
            ids.push_back(*id);
        }
        std::vector<Season> seasons = Seasons();
        // An id that is not the player's matches nothing and is dropped without a refusal. A
        // season that ends exactly now counts as over, as it does in `RollAndDescribe`.
        std::erase_if(seasons, [&](const Season& season) {
            return season.endsAt <= Now() || std::ranges::find(ids, season.id) == ids.end();
        });
        return seasons;
    }

    /// Starts now, in place of the season of the same mode.
    void Open(const Season& season) {
        // Counted from this request, not from the end of the previous season, so a long absence
        // leads to one new season of full length.
        const std::int64_t endsAt = _call.now.AddHours(_rules.modes.at(season.mode).seasonHours).UnixMilliseconds();
        // The unique pair of player and mode makes this replace the old row. The score is left
        // out, so it starts again at 0.
        _call.database.Execute(
            "INSERT OR REPLACE INTO seasons (player_id, mode, level, region, starts_at, ends_at) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {_call.playerId, season.mode, season.level, season.region, Now(), endsAt});
    }

    /// Everyone in rank order. The player has to beat a score to pass it.
    std::vector<Contestant> Standings(const Season& season) const {
        // A profile must exist, or `at` throws. `Refresh` keeps to this by storing one before it
        // opens a player's first season.
        const std::string profile =
            _call.database.Query("SELECT data FROM profiles WHERE player_id = ?", {_call.playerId}).at(0).Text(0);
        std::vector<Contestant> all = RivalsOf(_rules, season, Json::Parse(profile), Now());
        // Needs the rivals sorted by falling score. The player goes after everyone with an equal
        // score: with rivals at 90, 70 and 50, a score of 70 is inserted before the 50 and takes
        // rank 3.
        all.insert(std::ranges::upper_bound(all, season.score, std::greater(), &Contestant::score),
                   {_call.playerId, season.score, profile});
        return all;
    }

    int RankIn(const Season& season) const {
        const std::vector<Contestant> all = Standings(season);
        // Finds the player by id, so no rival may share it. The position counts from 0, the rank
        // from 1.
        return static_cast<int>(std::ranges::find(all, _call.playerId, &Contestant::id) - all.begin()) + 1;
    }

    Json RankingOf(const Season& season) const {
        Json::Array players;
        for (const Contestant& entry : Standings(season)) {
            // The size is read before the entry is added, so the first one gets rank 1.
            players.emplace_back(Json::Object{{"playerId", entry.id},
                                              {"rank", players.size() + 1},
                                              {"score", entry.score},
                                              {"playerData", entry.playerData}});
        }
        return Json::Object{{"leaderboardId", season.id}, {"players", players}};
    }

    /// Pays for an ended season, and opens the next in the league that its rank has earned.
    void Roll(Season season, Json::Array& rewards) {
        // Taken before the level changes, since the rivals are made from the season that is passed
        // in.
        const int rank = RankIn(season);
        // A rank that earns no coins adds no reward at all.
        if (const std::uint32_t coins = gm_client::RewardByRank(_rules.pool, _rules.paidRanks, rank); coins > 0) {
            const Json content = Json::Object{{"mode", season.mode}, {"rank", rank}, {"soft", coins}};
            rewards.emplace_back(Json::Object{
                {"sourceType", kLeaderboardSource}, {"sourceId", season.id}, {"reward", content.ToString()}});
        }
        // With a promotion rank of 3 and a relegation rank of 8, rank 3 goes up, rank 8 goes down
        // and ranks 4 to 7 stay. Other modes are opened at level 1 and never promoted, so the
        // relegation branch does not move them.
        if (season.mode == Season::kLeague && rank <= _rules.promotionRank) {
            ++season.level;
        } else if (rank >= _rules.relegationRank && season.level > 1) {
            --season.level;
        }
        // `season` is a copy; its new level reaches the table only through this call.
        Open(season);
    }

    Json DescriptionOf(const Season& season) const {
        return Json::Object{{"id", season.id},
                            {"expiresOn", season.endsAt},
                            {"level", season.level},
                            {"gameId", _gameId},
                            {"mode", season.mode},
                            {"region", season.region},
                            {"totalReward", Json(Json::Object{{"soft", _rules.pool}}).ToString()},
                            {"rewardedPlayerCount", _rules.paidRanks},
                            {"promotionRank", _rules.promotionRank},
                            {"relegationRank", _rules.relegationRank}};
    }

    void RollAndDescribe(Json::Object& reply) {
        Json::Array rewards;
        // Goes over a list already read from the database, so `Roll` can replace rows meanwhile.
        for (const Season& season : Seasons()) {
            if (season.endsAt <= Now()) {
                Roll(season, rewards);
            }
        }
        if (!rewards.empty()) {
            reply.Set("rewards", Json(rewards).ToString());
        }
        Json::Array descriptions;
        // Read again, because a rolled season has a new id, end and possibly level.
        for (const Season& season : Seasons()) {
            descriptions.push_back(DescriptionOf(season));
        }
        reply.Set("leaderboards", Json(descriptions).ToString());
    }

    // Held by reference, like the call, so a `Boards` must not outlive the handler that made it.
    const LeagueRules& _rules;
    int _gameId;
    Call& _call;
};

} // namespace

void AddLeaderboards(StandInServer& server, std::shared_ptr<const LeagueRules> rules) {
    server.Database().ExecuteScript(kSchema);
    // Each handler keeps a copy of this lambda, and with it a share in the rules, which keeps them
    // alive for every `Boards` made from them.
    const auto boardsOf = [rules = std::move(rules), gameId = server.GameId()](Call& call) {
        return Boards(*rules, gameId, call);
    };
    server.OnStartup([boardsOf](Call& call, Json::Object& reply) { boardsOf(call).AddToStartup(reply); });
    // Captures by reference, as it is used only within this function; the handlers it registers
    // hold copies.
    const auto serve = [&](const std::string& name, Json (Boards::*operation)()) {
        server.OnOpen(engine::HttpRequest::Method::Post, "/leaderboard/" + name,
                      [boardsOf, operation](Call& call) { return (boardsOf(call).*operation)(); });
    };
    serve("refreshLeaderboardData", &Boards::Refresh);
    serve("getRankingList", &Boards::GetRankingList);
    serve("increaseScore", &Boards::IncreaseScore);
}

} // namespace quendrix::standins
