/*
 * Updates the player's record after a match. A win raises the counters and may raise the level,
 * while a loss takes back one win at the level. Both finish by requesting a save, after a possible
 * level-up, so that the save covers it.
 */
#include "match/flow/level_progress.h"

#include <array>

#include "ads/analytics/zan_analytics_bridge_controller.h"
#include "ads/analytics/zan_gm_attribution_controller.h"
#include "player/player_data.h"
#include "stats/player_stats.h"

namespace quendrix::match {
namespace {

using player::PlayerData;

constexpr std::array kReportedLevels{1, 2, 3, 5, 10, 30, 45, 60};

void LevelUp(PlayerData& record) {
    // The level rises first, so the events carry the new one: going from 4 to 5 reports 5, and
    // going from 5 to 6 reports nothing.
    record.SetLevel(record.Level() + 1);
    if (std::ranges::find(kReportedLevels, record.Level()) != kReportedLevels.end()) {
        ads::ZanAnalyticsBridgeController::SendLevelReachedEvent(record.Level());
        ads::ZanGMAttributionController::SendLevelReachedEvent(record.Level());
    }
    record.SetCurrentLeagueMatchCount(0);
    record.SetWinCountAtCurrentLevel(0);
}

} // namespace

void CountWin(int requiredWins) {
    PlayerData& record = PlayerData::Instance();
    record.SetWinCountAtCurrentLevel(record.WinCountAtCurrentLevel() + 1);
    record.SetTotalWinCount(record.TotalWinCount() + 1);
    record.SetCurrentWinStreak(record.CurrentWinStreak() + 1);
    record.SetQuestWinStreak(record.QuestWinStreak() + 1);
    record.SetConsecutiveWinCount(record.ConsecutiveWinCount() + 1);
    record.SetConsecutiveLoseCount(0);
    // If three wins are required and the count was 2, this win makes it 3, and `LevelUp` sets it
    // back to 0.
    if (record.WinCountAtCurrentLevel() == requiredWins) {
        LevelUp(record);
    }
    stats::PlayerStats::RequestSave();
}

void CountLoss() {
    PlayerData& record = PlayerData::Instance();
    record.SetConsecutiveLoseCount(record.ConsecutiveLoseCount() + 1);
    record.SetConsecutiveWinCount(0);
    // The count stops at 0, and a loss never lowers the level itself.
    if (record.WinCountAtCurrentLevel() > 0) {
        record.SetWinCountAtCurrentLevel(record.WinCountAtCurrentLevel() - 1);
    }
    stats::PlayerStats::RequestSave();
}

} // namespace quendrix::match
