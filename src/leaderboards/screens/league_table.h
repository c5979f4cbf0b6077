#pragma once

#include "leaderboards/model/leaderboard_params.h"

namespace quendrix::leaderboards {

/// The rows of a board's list. On the League board, separators between them mark the zones.
class LeagueTable {
public:
    /// Null for a separator.
    using Row = std::shared_ptr<LeagueEntryData>;

    LeagueTable() = default;
    /// An entry of another class is left out, with a warning.
    explicit LeagueTable(const LeaderboardParams& board);

    int Count() const { return static_cast<int>(_rows.size()); }
    const Row& At(int index) const { return _rows.at(index); }
    /// These three are -1 when there is no such row.
    int PlayerIndex() const;
    int PromotionIndex() const { return _promotionIndex; }
    int RelegationIndex() const { return _relegationIndex; }
    /// The row of the player in that place, counted from 0 without the separators and kept within the list.
    int IndexOfPlace(int place) const;

    /// Moves a player's row to another's index. The ranks and the separators stay where they are.
    void SwapPlayerRank(int oldIndex, int newIndex);

private:
    void InsertSeparators();

    std::vector<Row> _rows;
    Row _player;
    int _promotionIndex = -1;
    int _relegationIndex = -1;
};

} // namespace quendrix::leaderboards
