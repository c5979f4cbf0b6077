/*
 * Works out the winner and finds a character's row by a linear search of the shared table.
 */
#include "match/match_statistics.h"

#include "characters/character_behaviour.h"

namespace quendrix::match {

Side MatchStatistics::Winner() const {
    if (HomeTeamScore == AwayTeamScore) {
        return Side::None;
    }
    return HomeTeamScore > AwayTeamScore ? Side::Home : Side::Away;
}

const PlayerStatistics* MatchStatistics::GetHumanPlayerStatistics() const {
    for (const auto& [character, statistics] : *PlayerStatistics) {
        // Entries whose character has been destroyed are skipped.
        if (character && !character->IsBot()) {
            return &statistics;
        }
    }
    return nullptr;
}

PlayerStatistics* MatchStatistics::StatisticsOf(const characters::CharacterBehaviour* character) const {
    for (auto& [player, statistics] : *PlayerStatistics) {
        // Testing `player` first keeps a null argument from matching an emptied entry. The pointer
        // returned leads into the shared table, so writes through it show in every copy.
        if (player && player == character) {
            return &statistics;
        }
    }
    return nullptr;
}

} // namespace quendrix::match
