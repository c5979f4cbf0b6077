/*
 * Builds the two sides of a match: the player's from the saved record, and an opponent from the
 * league ranking or at random. For a ranked opponent, a range of the ranking is filtered for fit
 * profiles and one of them is drawn; if there is none, a random team takes its place. Random teams
 * get their outfit, name and nationality in one step, which treats the match before league entry
 * differently. The board callbacks and the cached country team names are shared state, and the
 * callbacks are asked anew whenever a ranking is needed.
 */
#include "match/teams/team_data_factory.h"

#include <array>

#include "engine/core/random.h"
#include "engine/values/culture.h"
#include "engine/values/strings.h"
#include "gm_client/zan_gm.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "player/names/name_controller.h"
#include "player/player_data.h"
#include "progression/customization/country_flags.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/set_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "store/premium_shop_controller.h"

namespace quendrix::match {
namespace {

using player::GameConfig;
using player::Nationality;
using player::PlayerData;
using player::PlayerProfile;
using progression::HatItemData;
using progression::UniformItemData;
using progression::UpgradeController;
using Ranking = TeamDataFactory::Ranking;

constexpr int kOpponentLevelSpread = 3;
// Counts unreadable entries too. With 5 entries GetRandomTeamInRange goes straight to a random
// team; with 6 it looks for a profile.
constexpr std::size_t kMinRankingSize = 6;

struct Region {
    Nationality nationality;
    std::string_view code;
};

// South Korea and Thailand have no code here, and Saudi Arabia goes by that of its neighbour.
constexpr std::array<Region, 18> kRegions{{
    {Nationality::Brazil, "BR"},
    {Nationality::China, "CN"},
    {Nationality::Finland, "FI"},
    {Nationality::France, "FR"},
    {Nationality::Germany, "DE"},
    {Nationality::Israel, "IL"},
    {Nationality::Italy, "IT"},
    {Nationality::Japan, "JP"},
    {Nationality::Mexico, "MX"},
    {Nationality::Netherlands, "NL"},
    {Nationality::Poland, "PL"},
    {Nationality::Portugal, "PT"},
    {Nationality::Russia, "RU"},
    {Nationality::SaudiArabia, "AE"},
    {Nationality::Spain, "ES"},
    {Nationality::Turkey, "TR"},
    {Nationality::UnitedKingdom, "GB"},
    {Nationality::UnitedStates, "US"},
}};

struct Statics {
    TeamDataFactory::Boards boards;
    std::vector<std::string> tournamentTeamNames;
};

progression::CustomizationController& Items() {
    return *progression::CustomizationController::Instance();
}

// Opponents get this body whatever uniform they wear, whereas the player's side takes the body
// that belongs to its uniform.
engine::Template DefaultBody() {
    return Items().GetCustomizationItem<progression::BodyItemData>(0)->Body;
}

// Two calls may give rankings of different length. GetRandomProfile clamps its range, so bounds
// worked out from an earlier ranking cannot lead outside a later one.
Ranking LeagueRanking() {
    return engine::State<Statics>().boards.leagueRanking();
}

/// -1 for someone who is not ranked.
int IndexOf(const Ranking& ranking, std::int64_t playerId) {
    // An empty entry is passed over but still counts as a place, so the index stays one below the
    // rank: the third entry gives 2 even if the first is empty.
    const auto entry = std::ranges::find_if(ranking, [&](auto& other) { return other && other->PlayerID == playerId; });
    return entry == ranking.end() ? -1 : static_cast<int>(entry - ranking.begin());
}

// The limits on the items match how GetRandomTeamInRange reads them: the first is the hat and must
// exist, the second is the uniform and may be missing. A profile with three or more is turned
// down.
bool IsFitOpponent(const PlayerProfile& profile) {
    return !profile.items.empty() && profile.items.size() <= 2 && profile.PlayerID != gm_client::ZanGm::PlayerId() &&
           profile.PlayerID != PlayerData::Instance().LastMatchedPlayerId();
}

void Name(TeamData& team, const player::BotName& bot) {
    const auto* region = std::ranges::find(kRegions, bot.nationality, &Region::nationality);
    team.Name = engine::Culture::Current().ToUpper(bot.name);
    team.Nationality = region != kRegions.end() ? region->code : "NaN";
}

// True when one more win completes the last level before the league. With a requirement of 5 that
// level is 4, and if it takes 3 wins, the player must be at level 4 with 2. A requirement of 3 or
// less always gives level 2.
bool NextWinLeadsIntoLeague() {
    const PlayerData& record = PlayerData::Instance();
    const int lastLevel = std::max(GameConfig::Instance().LeaderboardLevelRequirement - 1, 2);
    return record.Level() == lastLevel &&
           record.WinCountAtCurrentLevel() + 1 == GameController::Instance()->GetRequiredWinCountForLevel(lastLevel);
}

// If the pack holds several items of a kind, the last one counts. A piece that is missing, or
// whose cast gives null because the item is of another class, is drawn at random instead.
void DressInPack(TeamData& team, const store::VipPackData& pack) {
    for (const auto& item : pack.Customizations) {
        if (item->ItemType == player::CustomizationTypes::Jersey) {
            team.UniformData = dynamic_cast<const UniformItemData*>(&*item);
        } else if (item->ItemType == player::CustomizationTypes::Hat) {
            team.HatData = dynamic_cast<const HatItemData*>(&*item);
        }
    }
    if (team.UniformData == nullptr) {
        team.UniformData = Items().GetRandomCustomizationItem<UniformItemData>();
    }
    if (team.HatData == nullptr) {
        team.HatData = Items().GetRandomCustomizationItem<HatItemData>();
    }
}

} // namespace

// Replaces both callbacks together, so one that the caller does not set goes back to its default
// of giving nothing.
void TeamDataFactory::SetBoards(Boards boards) {
    engine::State<Statics>().boards = std::move(boards);
}

std::optional<std::string> TeamDataFactory::BoardRegion() {
    return engine::State<Statics>().boards.region();
}

TeamData TeamDataFactory::GetPlayerTeamData() {
    const PlayerData& record = PlayerData::Instance();
    const auto* uniform = Items().GetCustomizationItem<UniformItemData>(record.CurrentUniform());
    const auto* hat = Items().GetCustomizationItem<HatItemData>(record.CurrentHat());
    Items().UnlockItem(*hat, progression::ItemUnlockReason::Purchase);
    // IndexOf gives -1 for an unranked player, so adding 1 yields the 0 that stands for no rank,
    // and index 0 becomes rank 1. The region of the board goes before the one in the record.
    return {
        .Name = record.PlayerName(),
        .Level = record.Level(),
        .Rank = IndexOf(LeagueRanking(), gm_client::ZanGm::PlayerId()) + 1,
        .Nationality = BoardRegion().value_or(record.PlayerRegion()),
        .TournamentTeam = record.PlayerTournamentTeam(),
        .TeamUpgrades = UpgradeController::GetPlayerUpgrades(),
        .PlayerBodyTemplate = uniform->BodyTemplate,
        .UniformData = uniform,
        .HatData = hat,
        .EquippedSet = progression::SetController::GetPlayerSet(),
    };
}

TeamData TeamDataFactory::GetRandomTeamData() {
    TeamData team = SetCustomizationAndNationality({});
    team.TournamentTeam = SetRandomPlayerTournamentTeam();
    const int level = PlayerData::Instance().Level();
    // At level 2 the range starts at -1, so the draw can fall below 1 and is raised to it.
    team.Level = std::max(engine::Random().Range(level - kOpponentLevelSpread, level + kOpponentLevelSpread), 1);
    team.PlayerBodyTemplate = DefaultBody();
    team.TeamUpgrades = UpgradeController::GetPlayerUpgrades();
    // Comes last because GetTeamSet is handed the team itself, which by then has its uniform and
    // hat.
    team.EquippedSet = progression::SetController::GetTeamSet(team);
    return team;
}

TeamData TeamDataFactory::SetCustomizationAndNationality(TeamData team) {
    const player::NameController& names = *player::NameController::Instance();
    if (store::PremiumShopController::IsInitialized() && NextWinLeadsIntoLeague()) {
        const std::string playerRegion = PlayerData::Instance().PlayerRegion();
        const store::VipPackData& pack = Items().GetRegionalVipItem(playerRegion);
        DressInPack(team, pack);
        // Here the table is read from code to nationality, so a player from "AE" meets an opponent
        // with a Saudi Arabian name. If the pack has no region or the code is unknown, the pack's
        // outfit stays, but the name and nationality are drawn freely below.
        const auto* region = std::ranges::find(kRegions, playerRegion, &Region::code);
        if (!engine::Trim(pack.Region).empty() && region != kRegions.end()) {
            Name(team, {names.GetRandomPlayerName(region->nationality), region->nationality});
            return team;
        }
    } else {
        RandomizeUniform(team);
    }
    Name(team, names.GetRandomPlayerName());
    return team;
}

void TeamDataFactory::RandomizeUniform(TeamData& team) {
    team.UniformData = Items().GetRandomCustomizationItem<UniformItemData>();
    team.HatData = Items().GetRandomCustomizationItem<HatItemData>();
}

TeamData TeamDataFactory::GetRandomTeamFromLeagueRankingInRange() {
    const Ranking ranking = LeagueRanking();
    // Besides saving work, this keeps the clamp below valid: a size of 0 would give it an upper
    // bound of -1, under its lower bound of 0.
    if (ranking.empty()) {
        return GetRandomTeamData();
    }
    const GameConfig& config = GameConfig::Instance();
    const auto size = static_cast<std::int64_t>(ranking.size());
    const std::int64_t index = IndexOf(ranking, gm_client::ZanGm::PlayerId());
    // Better ranks have lower indices, so the upper limit gives the start. At index 40 with limits
    // of 10 and 2 the range is 30 to 38, which covers indices 30 to 37. At index 3 it shrinks to 0
    // to 1, leaving just the leader.
    return GetRandomTeamInRange(static_cast<int>(std::clamp<std::int64_t>(index - config.VsUpperLimit, 0, size - 1)),
                                static_cast<int>(std::clamp<std::int64_t>(index - config.VsLowerLimit, 0, size)));
}

TeamData TeamDataFactory::GetRandomTeamFromLeagueRanking() {
    return GetRandomTeamInRange(0, static_cast<int>(LeagueRanking().size()));
}

TeamData TeamDataFactory::GetRandomTeamInRange(int startIndex, int endIndex) {
    const Ranking ranking = LeagueRanking();
    const std::optional<PlayerProfile> profile =
        ranking.size() < kMinRankingSize ? std::nullopt : GetRandomProfile(ranking, startIndex, endIndex);
    if (!profile) {
        return GetRandomTeamData();
    }
    // The first item can be read without a check, since a profile gets here only through
    // IsFitOpponent, which turns down an empty list.
    const std::vector<player::Item>& worn = profile->items;
    return {
        .Name = profile->playerName,
        .Level = profile->playerLevel,
        .Rank = IndexOf(ranking, profile->PlayerID) + 1,
        .PlayerId = profile->PlayerID,
        .Nationality = profile->region,
        .TournamentTeam =
            profile->PlayerTournamentTeam.empty() ? SetRandomPlayerTournamentTeam() : profile->PlayerTournamentTeam,
        .TeamUpgrades = profile->upg,
        .PlayerBodyTemplate = DefaultBody(),
        .UniformData = worn.size() > 1 ? Items().GetCustomizationItem<UniformItemData>(worn[1].id)
                                       : Items().GetRandomCustomizationItem<UniformItemData>(),
        .HatData = Items().GetCustomizationItem<HatItemData>(worn[0].id),
        .IsLeaderboardPlayer = true,
    };
}

std::optional<PlayerProfile> TeamDataFactory::GetRandomProfile(const Ranking& ranking, int startIndex, int endIndex) {
    std::vector<const PlayerProfile*> candidates;
    // Bounds outside the ranking are cut back: with 20 entries, -3 to 50 becomes 0 to 20. A start
    // at or past the end simply leaves no candidates.
    for (int index = std::max(startIndex, 0); index < std::min(endIndex, static_cast<int>(ranking.size())); ++index) {
        if (const auto& entry = ranking[index]; entry && IsFitOpponent(*entry)) {
            candidates.push_back(&*entry);
        }
    }
    // The candidates point into the caller's ranking, but the chosen profile is copied into the
    // result and so can outlive it.
    return candidates.empty() ? std::nullopt : std::optional(*engine::Random().Pick(candidates));
}

std::string TeamDataFactory::SetRandomPlayerTournamentTeam() {
    // Has to be a reference: CacheTournamentTeams fills the same vector, and a copy taken here
    // would still be empty afterwards. If there are no names to cache, the result is an empty
    // string and the next call tries again.
    const std::vector<std::string>& names = engine::State<Statics>().tournamentTeamNames;
    if (names.empty()) {
        CacheTournamentTeams();
    }
    return names.empty() ? std::string() : engine::Random().Pick(names);
}

void TeamDataFactory::CacheTournamentTeams() {
    engine::State<Statics>().tournamentTeamNames =
        progression::TournamentCountryFlagsController::Instance()->CountryFlags().Names();
}

} // namespace quendrix::match
