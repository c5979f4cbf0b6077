/*
 * Fills one side's card from its team data, and adds level and rank when the configuration shows
 * profiles.
 */
#include "match/lineup/team_info_container_element.h"

#include "engine/text/localization.h"
#include "engine/text/localization_params_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "match/teams/team_data.h"
#include "player/config/game_config.h"
#include "progression/customization/country_flags.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::match {

engine::SpritePtr TeamInfoContainerElement::GetTournamentTeamSprite(const std::string& tournamentTeam) {
    return progression::TournamentCountryFlagsController::Instance()->CountryFlags().GetSprite(tournamentTeam);
}

void TeamInfoContainerElement::Describe(engine::Fields& fields) {
    fields.Required("container", Container);
    fields.Required("teamNameText", TeamNameText);
    fields.Required("levelText", LevelText);
    fields.Required("rankText", RankText);
    fields.Required("bgImage", BgImage);
    fields.Required("flagImage", FlagImage);
    fields.Required("teamImage", TeamImage);
    fields.Required("rankTextContainer", _rankTextContainer);
}

void TeamInfoContainerElement::Initialize(const TeamData& data, bool isLeaderboardMatch) {
    TeamNameText->SetText(data.Name);
    TeamImage->SetSprite(data.UniformData->Icon);
    BgImage->SetColor(data.UniformData->MainColor);
    FlagImage->SetSprite(GetTournamentTeamSprite(data.TournamentTeam));
    // Level and rank come after this point, so with profiles off their elements keep the state
    // they already had.
    if (!player::GameConfig::Instance().ShowProfileVsScreen) {
        return;
    }
    // The parameter has to be set before the translation that reads it. Both cards write the same
    // "Level" parameter, so each sets its own value right before translating.
    GameController::Instance()->LocalizationParamsManager().SetParameterValue("Level", std::to_string(data.Level));
    LevelText->SetText(engine::Localization::TranslateUpper("Popups/Lvl"));
    _rankTextContainer->SetActive(isLeaderboardMatch);
    // Written even while its container is hidden; a rank of 12 reads "12.".
    RankText->SetText(std::to_string(data.Rank) + ".");
}

} // namespace quendrix::match
