#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace quendrix::engine {
class Fields;
}

namespace quendrix::standins {

/// How the stand-in runs its leaderboards: assets/config/leaderboards.yaml.
struct LeagueRules {
    struct Mode {
        void Describe(engine::Fields& fields);

        double seasonHours = 0;
        /// The best rival's score as a season starts.
        double leadingScore = 0;
    };
    struct Nation {
        void Describe(engine::Fields& fields);

        std::string code;
        std::string team;
    };

    void Describe(engine::Fields& fields);

    /// By their numbers on the wire.
    std::vector<Mode> modes;
    /// The player included.
    int boardSize = 0;
    int promotionRank = 0;
    int relegationRank = 0;
    int pool = 0;
    int paidRanks = 0;
    std::vector<std::string> names;
    std::vector<Nation> nations;
    std::vector<int> hats;
    std::vector<int> jerseys;
};

/// One season of one player's board.
struct Season {
    static constexpr std::int64_t kRegional = 1;
    static constexpr std::int64_t kLeague = 2;

    std::int64_t id = 0;
    std::int64_t mode = 0;
    std::int64_t level = 0;
    std::string region;
    /// Milliseconds since 1970.
    std::int64_t startsAt = 0;
    std::int64_t endsAt = 0;
    /// The player's.
    std::int64_t score = 0;
};

struct Contestant {
    std::int64_t id = 0;
    std::int64_t score = 0;
    /// A profile, as JSON text.
    std::string playerData;
};

/// The made-up players of a season as they stand at `now`, the best first. Nothing of them is stored: who they are
/// follows from the season's id, their scores from its age, and their strength from the player's own profile.
std::vector<Contestant> RivalsOf(const LeagueRules& rules, const Season& season, const engine::Json& ownProfile,
                                 std::int64_t now);

} // namespace quendrix::standins
