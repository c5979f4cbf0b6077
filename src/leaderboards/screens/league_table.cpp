/*
 * Turns a board's entries into the rows of a list and, on the League board, puts null rows at the
 * zone borders it has. The constructor fixes the border indexes, which count positions in the list
 * with the separators already in it. Every later move takes the separators out, renumbers the
 * players and puts the separators back at the same indexes.
 */
#include "leaderboards/screens/league_table.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace quendrix::leaderboards {
namespace {

/// Nobody drops out of it.
constexpr std::uint32_t kLowestLeague = 1;

} // namespace

LeagueTable::LeagueTable(const LeaderboardParams& board) {
    for (int index = 0; index < std::ssize(board.LeaderboardEntryData); ++index) {
        Row row = std::dynamic_pointer_cast<LeagueEntryData>(board.LeaderboardEntryData[index]);
        if (!row) {
            engine::Log::Warning(fmt::format("{} leaderboard has an invalid entry at index {}. EnryData is Null: False",
                                             fmt::underlying(board.Mode), index));
            continue;
        }
        // Compared with the index in the board, since a skipped entry makes the index in _rows
        // smaller.
        if (index == board.PlayerIndex) {
            _player = row;
        }
        _rows.push_back(std::move(row));
    }
    if (board.Mode != LeaderboardModes::League) {
        return;
    }
    if (board.PromotionRank > 0 && board.PromotionRank < Count()) {
        _promotionIndex = board.PromotionRank;
    }
    // With the promotion separator above it, this index is just above the first relegated rank.
    if (board.LeagueLevel != kLowestLeague && board.RelegationRank > std::max(board.PromotionRank, 0) &&
        board.RelegationRank < Count() + (_promotionIndex < 0 ? 0 : 1)) {
        // With 10 players, promotion rank 3 and relegation rank 8, the separators stand at 3 and
        // 8, and ranks 8 to 10 lie below the second.
        _relegationIndex = board.RelegationRank;
    }
    InsertSeparators();
}

void LeagueTable::InsertSeparators() {
    // Promotion goes first, because _relegationIndex already counts its separator.
    for (const int index : {_promotionIndex, _relegationIndex}) {
        if (index >= 0) {
            _rows.insert(_rows.begin() + index, nullptr);
        }
    }
}

int LeagueTable::PlayerIndex() const {
    // Found by pointer, so it follows the player through SwapPlayerRank.
    return _player ? static_cast<int>(std::ranges::find(_rows, _player) - _rows.begin()) : -1;
}

int LeagueTable::IndexOfPlace(int place) const {
    int index = std::clamp(place, 0, Count());
    for (const int separator : {_promotionIndex, _relegationIndex}) {
        // With separators at 3 and 8, place 7 becomes 8 and then 9.
        index += separator >= 0 && index >= separator ? 1 : 0;
    }
    return std::min(index, Count() - 1);
}

void LeagueTable::SwapPlayerRank(int oldIndex, int newIndex) {
    std::uint32_t rank = _rows.front()->PlayerRank;
    // A prize belongs to a place, as a rank does, and so stays where it is.
    std::vector<float> prizes;
    for (const Row& row : _rows) {
        if (row) {
            prizes.push_back(row->RankReward);
        }
    }
    // A copy, since erasing would end the reference that At gives.
    const Row moved = At(oldIndex);
    _rows.erase(_rows.begin() + oldIndex);
    _rows.insert(_rows.begin() + newIndex, moved);

    std::erase(_rows, nullptr);
    for (std::size_t place = 0; place < _rows.size(); ++place) {
        // The entries are shared with the board, so their new ranks show there too.
        _rows[place]->PlayerRank = rank++;
        _rows[place]->RankReward = prizes[place];
    }
    InsertSeparators();
}

} // namespace quendrix::leaderboards
