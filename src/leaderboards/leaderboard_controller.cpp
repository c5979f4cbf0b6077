/*
 * Connects matches to the boards and fills league rows with looks, flags and rewards. The end of a
 * match records the player's place and queues the points; a multiplied reward later queues the
 * extra ones. Rows are built on demand when the base class asks for an entry: the server's profile
 * comes first, then the player's own row is overwritten from the local record.
 */
#include "leaderboards/leaderboard_controller.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "gm_client/wire/reward_by_rank.h"
#include "gm_client/zan_gm.h"
#include "match/match_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/country_flags.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/result/game_over_panel.h"

namespace quendrix::leaderboards {

using gm_client::ZanGm;
using match::MatchController;
using player::CustomizationTypes;
using player::GameConfig;
using player::PlayerData;
using screens::GameOverPanel;

LeaderboardController* LeaderboardController::Instance() {
    return foundation::SingletonBehaviour<LeaderboardController>::Instance();
}

bool LeaderboardController::LevelRequirementMet() {
    // The required level itself is enough.
    return PlayerData::Instance().Level() >= GameConfig::Instance().LeaderboardLevelRequirement;
}

bool LeaderboardController::LeaderboardEnabled() {
    return GameConfig::Instance().LeaderboardEnabled && LevelRequirementMet();
}

void LeaderboardController::Describe(engine::Fields& fields) {
    fields.Required("countryFlags", _countryFlags);
    fields.Required("tournamentCountryFlags", _tournamentCountryFlags);
}

void LeaderboardController::Initialize() {
    MatchController::MatchEnded().Subscribe(this, &LeaderboardController::OnMatchEnded);
    // Read once, at this point; a later change of the setting does not add the subscription.
    if (GameConfig::Instance().MultiplyEarnedScore) {
        GameOverPanel::RewardMultiplied().Subscribe(this, &LeaderboardController::OnRewardMultiplied);
    }
}

void LeaderboardController::Dispose() {
    MatchController::MatchEnded().Unsubscribe(this, &LeaderboardController::OnMatchEnded);
    // Done without asking the setting again, so a change since Initialize leaves no listener
    // behind.
    GameOverPanel::RewardMultiplied().Unsubscribe(this, &LeaderboardController::OnRewardMultiplied);
}

// An index into the ranking, 0 for the top row; -1 when there is no League board.
int LeaderboardController::PlayerLeagueIndex() const {
    const BoardPtr league = GetLeaderboardByMode(LeaderboardModes::League);
    return league ? league->GetPlayerIndexById(ZanGm::PlayerId()) : -1;
}

bool LeaderboardController::IsPlayerRankIncreased() const {
    const int index = PlayerLeagueIndex();
    // A smaller index is a higher place: from 4 to 2 is a rise. If the player is missing now, or
    // was missing before the match (-1), the answer is false.
    return index >= 0 && index < _playerIndexBeforeMatch;
}

void LeaderboardController::OnMatchEnded(const match::MatchStatistics& statistics) {
    // Must be read before the increase, whose reply reorders the ranking that this index refers
    // to.
    _playerIndexBeforeMatch = PlayerLeagueIndex();
    IncreaseScore(statistics.LeagueScore, LeagueIds());
}

// With a score of 120 and a multiplier of 3 this adds 240, for 360 in all. A multiplier of 1 gives
// 0, which IncreaseScore ignores.
void LeaderboardController::OnRewardMultiplied(float /*coins*/, int leagueScore, int multiplier) {
    // The score itself was sent when the match ended.
    IncreaseScore(leagueScore * (multiplier - 1), LeagueIds());
}

std::shared_ptr<LeaderboardEntryParams> LeaderboardController::GetLeaderboardEntryParam(
    const Leaderboard& board, const player::PlayerProfile& player) const {
    if (player.items.empty()) {
        engine::Log::Warning(fmt::format("Leaderboard:{}, Rank: {}, GameId: {}", fmt::underlying(board.Data.Mode),
                                         player.Rank, board.Data.GameId));
        // PanelParamsOf leaves out a null entry, so this player gets no row and the rows below
        // move up.
        return nullptr;
    }
    auto entry = std::make_shared<LeagueEntryData>();
    FillEntry(*entry, player);
    entry->PlayerLevel = player.playerLevel;
    entry->Upgrades = player.upg;
    // Items of other types are passed over; of two of the same type, the later one wins.
    for (const player::Item& item : player.items) {
        if (item.type == CustomizationTypes::Hat) {
            entry->HatId = item.id;
        } else if (item.type == CustomizationTypes::Jersey) {
            entry->UniformId = item.id;
        }
    }
    entry->RankReward = static_cast<float>(GetReward(board, static_cast<int>(player.Rank)));
    entry->CountryFlag = _countryFlags.GetFlag(player.region);
    SetTeamFlag(*entry, player.PlayerTournamentTeam);
    // Has to come last, because it replaces values set above, the team flag among them.
    UpdatePlayerData(*entry);
    return entry;
}

std::uint32_t LeaderboardController::GetReward(const Leaderboard& board, int rank) const {
    return gm_client::RewardByRank(board.Data.TotalReward.soft, board.Data.RewardedPlayerCount, rank);
}

void LeaderboardController::UpdatePlayerData(LeagueEntryData& entry) const {
    // Other players' rows keep what the server sent.
    if (entry.PlayerId != ZanGm::PlayerId()) {
        return;
    }
    const PlayerData& record = PlayerData::Instance();
    entry.PlayerName = record.PlayerName();
    entry.UniformId = record.CurrentUniform();
    entry.HatId = record.CurrentHat();
    entry.PlayerLevel = record.Level();
    entry.Upgrades = progression::UpgradeController::GetPlayerUpgrades();
    // Rank, score, reward and country flag are not touched here, so even the player's own row
    // takes those from the ranking.
    SetTeamFlag(entry, record.PlayerTournamentTeam());
}

// Serves both sources of a team, the profile and the local record, so they resolve to a flag in
// the same way.
void LeaderboardController::SetTeamFlag(LeagueEntryData& entry, const std::string& team) const {
    entry.TeamFlag = TournamentCountryFlagsController().CountryFlags().GetSprite(team);
}

progression::TournamentCountryFlagsController& LeaderboardController::TournamentCountryFlagsController() const {
    return *_tournamentCountryFlags;
}

} // namespace quendrix::leaderboards
