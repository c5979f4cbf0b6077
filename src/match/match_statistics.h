#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "match/match_types.h"
#include "match/teams/team_data.h"

namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::match {

/// What one character did in a match.
struct PlayerStatistics {
    int Goal = 0;
    int SlideGoal = 0;
    int ShootGoal = 0;
    int DribblingGoal = 0;
    /// Knock-downs on foot; those from a slide count under `Slide`.
    int Tackle = 0;
    int Slide = 0;
    int Shoot = 0;
    int Steal = 0;
    /// How many times it got the ball.
    int BallPossession = 0;
    float Distance = 0;
};

/// The record of a match. Copies share the one table of characters.
struct MatchStatistics {
    /// In field order.
    using PlayerTable = std::vector<std::pair<engine::Ref<characters::CharacterBehaviour>, match::PlayerStatistics>>;

    /// `None` for a level score.
    Side Winner() const;
    /// Those of the first character that is not a bot, or null.
    const match::PlayerStatistics* GetHumanPlayerStatistics() const;
    /// Null for no character, and for one that did not play.
    match::PlayerStatistics* StatisticsOf(const characters::CharacterBehaviour* character) const;

    TeamData HomeTeamData;
    TeamData AwayTeamData;
    /// The seconds part (0 to 59) of the real time played.
    float MatchDuration = 0;
    int Stadium = 0;
    int AwayTeamScore = 0;
    int HomeTeamScore = 0;
    /// Whole seconds on the match clock.
    int PassedTime = 0;
    std::shared_ptr<PlayerTable> PlayerStatistics = std::make_shared<PlayerTable>();
    /// These two are set when the match ends.
    MatchResultType MatchResult = MatchResultType::Win;
    int LeagueScore = 0;
};

} // namespace quendrix::match
