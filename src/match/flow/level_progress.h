#pragma once

namespace quendrix::match {

/// Counts a win in the player's record, and raises the level when that makes `requiredWins` at it.
void CountWin(int requiredWins);
/// A loss or a draw, which costs a win at the level. The win streak is not touched: see `WinStreak`.
void CountLoss();

} // namespace quendrix::match
