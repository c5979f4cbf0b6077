#pragma once

namespace quendrix::match {

enum class Side { None, Home, Away };

/// `Goal` lasts from a goal to the next kick-off.
enum class GameState { Playing, Over, Goal };

/// Always as the human player sees it.
enum class MatchResultType { Win, Lose, Draw };

enum class GoalReason { None, Shoot, Slide, Dribbling };

enum class LineupMode { RandomMatchLineup, RematchLineup };

} // namespace quendrix::match
