/*
 * Loads the leaderboard rules and computes the rivals on a player's board. RivalsOf makes one
 * random source from the season's id and uses it for the order of names, the growth of scores and,
 * through ProfileOf, the profiles. The same season therefore gives the same rivals on every call,
 * as long as the rules and the order of the draws stay as they are. An added, dropped or moved
 * draw changes the rivals of seasons already running.
 */
#include "standins/server/rivals.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace quendrix::standins {
namespace {

using engine::Json;
using engine::RandomSource;

/// Far above the ids of real players.
constexpr std::int64_t kFirstRivalId = 1'000'000'000;
/// Each league above the first raises the rivals' scores by this share.
constexpr double kRisePerLeague = 0.25;

/// A number of the player's profile, or 0.
int NumberIn(const Json* record, std::string_view name) {
    const Json* member = record != nullptr ? record->Find(name) : nullptr;
    // Clamped before the cast, because converting a double outside the range of int is undefined:
    // -3 gives 0, and 5e9 gives 1000000.
    return member != nullptr && member->IsNumber() ? static_cast<int>(std::clamp(member->AsDouble(), 0.0, 1e6)) : 0;
}

/// `standing` is 0 for the weakest rival and 1 for the best.
Json ProfileOf(const LeagueRules& rules, const Season& season, const std::string& name, double standing,
               const Json& ownProfile, RandomSource& random) {
    const auto home = std::ranges::find(rules.nations, season.region, &LeagueRules::Nation::code);
    const LeagueRules::Nation& drawn = random.Pick(rules.nations);
    // The draw stands first so that it is made even when the region has no nation in the rules;
    // the later draws then do not depend on the region.
    const bool playsForHome = random.Value() < 0.6F && home != rules.nations.end();
    const int lead = standing > 0.5 ? 1 : 0;

    Json upgrades;
    for (const char* key : {"s", "p", "a", "h", "i"}) {
        upgrades.Set(key, std::max(NumberIn(ownProfile.Find("upg"), key) + lead + random.Range(-1, 1), 0));
    }
    const Json::Array items{Json::Object{{"type", 0}, {"id", random.Pick(rules.hats)}},
                            Json::Object{{"type", 1}, {"id", random.Pick(rules.jerseys)}}};
    return Json::Object{
        {"region", season.mode == Season::kRegional ? season.region : drawn.code},
        {"playerName", name},
        {"playerLevel", std::max(NumberIn(&ownProfile, "playerLevel"), 1) + random.Range(0, 3 + 4 * lead)},
        {"items", items},
        {"upg", upgrades},
        {"_playerTournamentTeam", playsForHome ? home->team : drawn.team},
    };
}

} // namespace

void LeagueRules::Mode::Describe(engine::Fields& fields) {
    fields.Required("seasonHours", seasonHours);
    fields.Required("leadingScore", leadingScore);
}

void LeagueRules::Nation::Describe(engine::Fields& fields) {
    fields.Required("code", code);
    fields.Required("team", team);
}

void LeagueRules::Describe(engine::Fields& fields) {
    fields.Required("modes", modes);
    fields.Required("boardSize", boardSize);
    fields.Required("promotionRank", promotionRank);
    fields.Required("relegationRank", relegationRank);
    fields.Required("pool", pool);
    fields.Required("paidRanks", paidRanks);
    fields.Required("names", names);
    fields.Required("nations", nations);
    fields.Required("hats", hats);
    fields.Required("jerseys", jerseys);
    // Has to follow the reads above, since it compares two of them. RivalsOf takes names by index
    // without a check of its own.
    if (std::ssize(names) < boardSize) {
        fields.Fail("there are too few names to fill a board");
    }
}

std::vector<Contestant> RivalsOf(const LeagueRules& rules, const Season& season, const Json& ownProfile,
                                 std::int64_t now) {
    RandomSource random(static_cast<std::uint64_t>(season.id));
    std::vector<std::string> names = rules.names;
    random.Shuffle(names);
    // The elapsed share of the season, held at 0 before it starts and at 1 after it ends, so
    // scores stop growing then.
    const double age = std::clamp(
        static_cast<double>(now - season.startsAt) / static_cast<double>(season.endsAt - season.startsAt), 0.0, 1.0);
    // Level 1 leaves the score as it is, and level 3 multiplies it by 1.5. A mode that the rules
    // lack makes at() throw.
    const double leadingScore =
        rules.modes.at(season.mode).leadingScore * (1 + kRisePerLeague * static_cast<double>(season.level - 1));

    std::vector<Contestant> rivals;
    const int count = rules.boardSize - 1;
    for (int index = 0; index < count; ++index) {
        // Most have few points, so that a newcomer's first wins pass several of them.
        const double standing = static_cast<double>(index + 1) / count;
        // The draw does not depend on `now`, so a rival's score never falls as the season ages.
        const double growth = 1 + age * random.Range(0.2F, 0.9F);
        // With a board of 11, season 7 takes the offsets 77 to 86 and season 8 starts at 88, so
        // ids do not collide between seasons.
        rivals.push_back({kFirstRivalId + season.id * rules.boardSize + index,
                          std::lround(leadingScore * standing * standing * growth),
                          ProfileOf(rules, season, names[index], standing, ownProfile, random).ToString()});
    }
    // Stable, so that rivals with equal scores keep the same order from call to call.
    std::ranges::stable_sort(rivals, std::greater(), &Contestant::score);
    return rivals;
}

} // namespace quendrix::standins
