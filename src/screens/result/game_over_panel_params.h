#pragma once

#include "match/match_statistics.h"
#include "navigation/content/content_params.h"

namespace quendrix::screens {

/// The request for either result panel.
struct GameOverPanelParams : navigation::PanelParamsOf<GameOverPanelParams> {
    GameOverPanelParams(std::string contentType, match::MatchStatistics statistics, int winCount, int currentLevel,
                        float earnedCoinAmount, int bonusCoinAmount)
        : PanelParamsOf(std::move(contentType)),
          MatchStatistics(std::move(statistics)),
          WinCountAtCurrentLevel(winCount),
          PlayerCurrentLevel(currentLevel),
          EarnedCoinAmount(earnedCoinAmount),
          BonusCoinAmount(bonusCoinAmount) {}
    GameOverPanelParams(match::MatchStatistics statistics, int winCount, int currentLevel, float earnedCoinAmount,
                        int bonusCoinAmount)
        : GameOverPanelParams(navigation::ContentTypes::GameOverPanel, std::move(statistics), winCount, currentLevel,
                              earnedCoinAmount, bonusCoinAmount) {}

    match::MatchStatistics MatchStatistics;
    /// Both are as they were before the match counted.
    int WinCountAtCurrentLevel;
    int PlayerCurrentLevel;
    /// Paid before the panel opens, as is the bonus: coins that came in while this request waited.
    float EarnedCoinAmount;
    int BonusCoinAmount;
    /// Set by the panel, so that it does not play the level bar again when it returns.
    bool LevelBarAnimationFinished = false;
};

} // namespace quendrix::screens
