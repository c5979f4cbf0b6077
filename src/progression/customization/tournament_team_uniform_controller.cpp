/*
 * Puts the jersey of the player's tournament team on them and lends it if they do not own it. A
 * change of team name is looked up in a cached list of team jerseys, and the match is equipped,
 * the previous loan withdrawn and the new one recorded. The loan is kept in the player's record
 * and not in this component, so it is read back from there at the next change.
 */
#include "progression/customization/tournament_team_uniform_controller.h"

#include "engine/values/culture.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"

namespace quendrix::progression {

using player::CustomizationTypes;
using player::ItemData;
using player::PlayerData;
using player::StatKeys;

void TournamentTeamUniformController::OnEnable() {
    StatKeys::PlayerTournamentTeam.Changed().Subscribe(this, &TournamentTeamUniformController::OnPlayerTeamChanged);
}

void TournamentTeamUniformController::OnDisable() {
    StatKeys::PlayerTournamentTeam.Changed().Unsubscribe(this, &TournamentTeamUniformController::OnPlayerTeamChanged);
}

void TournamentTeamUniformController::OnPlayerTeamChanged() {
    // Filled on the first change of team. The filling appends without clearing, so it must run on
    // an empty list.
    if (_tournamentTeamData.empty()) {
        CacheTeamDatas();
    }
    if (const auto team = GetTeamData(PlayerData::Instance().PlayerTournamentTeam())) {
        TryChangeUniform(team->CustomizationItemId);
    }
}

void TournamentTeamUniformController::CacheTeamDatas() {
    for (const auto* item :
         CustomizationController::Instance()->CustomizationItemCollection(CustomizationTypes::Jersey)) {
        // The collection holds ordinary jerseys too; the cast keeps those that carry a team name.
        if (const auto* jersey = dynamic_cast<const TournamentTeamUniformData*>(item)) {
            _tournamentTeamData.push_back({jersey->TeamName, jersey->Id});
        }
    }
}

std::optional<TournamentTeamData> TournamentTeamUniformController::GetTeamData(const std::string& teamName) const {
    const engine::Culture& culture = engine::Culture::Invariant();
    // Both sides are lowered with the invariant culture, so the match does not depend on the
    // device's language. The first of several equal names wins.
    const auto found = std::ranges::find(_tournamentTeamData, culture.ToLower(teamName),
                                         [&](const auto& team) { return culture.ToLower(team.TournamentTeamName); });
    return found != _tournamentTeamData.end() ? std::optional(*found) : std::nullopt;
}

void TournamentTeamUniformController::TryChangeUniform(int customizationItemId) {
    CustomizationController& items = *CustomizationController::Instance();
    // The id must belong to an existing uniform, since the result is dereferenced at once. Ids
    // from the cache come from the jersey collection.
    const UniformItemData& jersey = *items.GetCustomizationItem<UniformItemData>(customizationItemId);
    items.ChangeSelectedItem(jersey, /*customizationViewActive=*/false, /*packItem=*/false);
    // A jersey already on loan needs no new bookkeeping; going on would withdraw it and lend it
    // again.
    if (PlayerData::Instance().TemporaryUnlock() == jersey) {
        return;
    }
    // Has to come before the record is overwritten, because it reads the old loan from there. With
    // 12 on loan and 15 as the new jersey, 12 leaves the unlocked list, then 15 is recorded and
    // unlocked.
    LockOldTeamJersey();
    // Only a jersey that is lent goes on record, so that one the player owns is never taken back.
    PlayerData::Instance().SetTemporaryUnlock(CustomizationController::IsUnlocked(jersey) ? ItemData() : jersey);
    items.UnlockItem(jersey, ItemUnlockReason::TemporaryUnlock);
}

void TournamentTeamUniformController::LockOldTeamJersey() {
    const PlayerData& record = PlayerData::Instance();
    if (const ItemData lent = record.TemporaryUnlock(); lent.Type == CustomizationTypes::Jersey) {
        record.UnlockedUniforms().Remove(lent.Id);
    }
}

} // namespace quendrix::progression
