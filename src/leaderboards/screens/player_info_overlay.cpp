/*
 * Fills an overlay with one ranked player and dresses the showroom's body as that player, until
 * closing dresses it as the game's own player again. The constructor of the parameters chooses the
 * type of overlay, and Open reads the same parameters back. The variant with upgrades runs the
 * plain Open first and then fills its list, and on closing goes the other way round.
 */
#include "leaderboards/screens/player_info_overlay.h"

#include "characters/body/player_body_behaviour.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "match/scene_controller.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "progression/upgrades/elements/upgrade_item_element.h"

namespace quendrix::leaderboards {
namespace {

using engine::Localization;

// Needs the showroom's player model to be there and both ids to belong to known items, since each
// result is used directly.
void DressShowroom(int hatId, int uniformId) {
    const auto& items = *progression::CustomizationController::Instance();
    characters::PlayerBodyBehaviour& body = *match::SceneController::Instance()->PlayerModel();
    body.SetCharacterHat(items.GetCustomizationItem<progression::HatItemData>(hatId)->HatModel());
    body.SetCharacterUniform(items.GetCustomizationItem<progression::UniformItemData>(uniformId)->UniformMaterial);
}

} // namespace

PlayerInfoOverlayParams::PlayerInfoOverlayParams(LeagueEntryData data)
    : OverlayParams(navigation::InGameContentTypes::PlayerInfoOverlay), Data(std::move(data)) {}

// The list may be empty: choosing this constructor, not the list's size, asks for the overlay with
// upgrades.
PlayerInfoOverlayParams::PlayerInfoOverlayParams(LeagueEntryData data, std::vector<progression::UpgradeData> upgrades)
    : OverlayParams(navigation::ContentTypes::PlayerInfoUpgradesOverlay),
      Data(std::move(data)),
      Upgrades(std::move(upgrades)) {}

void PlayerInfoOverlay::Describe(engine::Fields& fields) {
    OverlayView::Describe(fields);
    fields.Required("levelText", _levelText);
    fields.Required("nameText", _nameText);
    fields.Required("scoreText", _scoreText);
    fields.Required("rankText", _rankText);
    fields.Required("countryFlagImage", _countryFlagImage);
}

void PlayerInfoOverlay::Open(const navigation::OverlayParamsPtr& params) {
    OverlayView::Open(params);
    // The cast throws std::bad_cast for parameters of another class, which Accepts turns down.
    HandleView(dynamic_cast<const PlayerInfoOverlayParams&>(*params).Data);
}

void PlayerInfoOverlay::HandleView(const LeagueEntryData& data) const {
    const engine::Culture& culture = Localization::CurrentCulture();
    _levelText->SetText(
        culture.ToUpper(Localization::Translate("Popups/Lvl", {{"Level", std::to_string(data.PlayerLevel)}})));
    _nameText->SetText(data.PlayerName);
    _scoreText->SetText(engine::FormatGeneral(data.PlayerScore, culture));
    // A virtual call: the overlay with upgrades answers with its one configured size, whatever the
    // value.
    _scoreText->SetFontSize(GetFontSize(data.PlayerScore));
    _rankText->SetText(std::to_string(data.PlayerRank) + ".");
    _rankText->SetFontSize(GetFontSize(static_cast<float>(data.PlayerRank)));
    _countryFlagImage->SetSprite(data.TeamFlag);
    DressShowroom(data.HatId, data.UniformId);
}

float PlayerInfoOverlay::GetFontSize(float value) const {
    // Eight digits get the smaller type: 9,999,999 is set in 25 and 10,000,000 in 20.
    return value >= 1e7F ? 20 : 25;
}

void PlayerInfoOverlay::OnClosed() {
    // Read at closing and not at opening, so a hat or jersey changed meanwhile is the one put on.
    const player::PlayerData& record = player::PlayerData::Instance();
    DressShowroom(record.CurrentHat(), record.CurrentUniform());
    OverlayView::OnClosed();
}

void UpgradesPlayerInfoOverlay::Describe(engine::Fields& fields) {
    PlayerInfoOverlay::Describe(fields);
    fields.Required("upgradeItemsListElement", _upgradeItemsListElement);
    fields.Required("rankAndScoreFontSize", _rankAndScoreFontSize);
}

void UpgradesPlayerInfoOverlay::Open(const navigation::OverlayParamsPtr& params) {
    PlayerInfoOverlay::Open(params);
    _upgradeItemsListElement->Initialize(dynamic_cast<const PlayerInfoOverlayParams&>(*params).Upgrades);
}

void UpgradesPlayerInfoOverlay::OnClosed() {
    _upgradeItemsListElement->Dispose();
    PlayerInfoOverlay::OnClosed();
}

} // namespace quendrix::leaderboards
