/*
 * Draws the rows of a board's screen: player cells, and the cells that mark a promotion or
 * relegation zone. A player cell is given a row, keeps it and redraws itself from it; a click
 * later opens an overlay built from the same row. The first row also ties the cell to its
 * scroller, whose event switches the cell's button on and off. Zone cells keep no row and are set
 * by one flag.
 */
#include "leaderboards/screens/leaderboard_cell_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "leaderboards/screens/player_info_overlay.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "progression/customization/customization_controller.h"
#include "progression/upgrades/upgrade_controller.h"

namespace quendrix::leaderboards {
namespace {

using progression::UpgradeController;

void ShowAmount(engine::Label& label, float amount, std::string text) {
    constexpr float kLongAmount = 100000;
    // Longer numbers get a smaller font: 99999 is drawn at 25, 100000 at 20.
    label.SetFontSize(amount >= kLongAmount ? 20 : 25);
    label.SetText(std::move(text));
}

} // namespace

void LeaderboardCellView::Look::Describe(engine::Fields& fields) {
    fields.Required("background", background);
    fields.Required("shadowColor", shadowColor);
}

void LeaderboardCellView::Describe(engine::Fields& fields) {
    fields.Required("nameText", _nameText);
    fields.Required("rankText", _rankText);
    fields.Required("scoreText", _scoreText);
    fields.Required("rewardText", _rewardText);
    fields.Required("jerseyImage", _jerseyImage);
    fields.Required("cellBgImage", _cellBgImage);
    fields.Required("countryFlagImage", _countryFlagImage);
    fields.Required("cellShadowImage", _cellShadowImage);
    fields.Required("rankImage", _rankImage);
    fields.Required("rewardContainer", _rewardContainer);
    fields.Required("buttonElement", _buttonElement);
    fields.Required("white", _white);
    fields.Required("green", _green);
    fields.Required("rankColors", _rankColors);
}

void LeaderboardCellView::SetData(LeaderboardScrollerElement& scroller, LeagueTable::Row data) {
    // A cell can be given data many times, and subscribing on each call would pile up handlers.
    // The scroller of the first call is kept, so later calls must pass the same one.
    if (!_scrollerController) {
        _scrollerController = &scroller;
        scroller.Enabled().Subscribe(this, &LeaderboardCellView::OnScrollerEnabled);
        _buttonElement->Clicked().Subscribe(this, &LeaderboardCellView::OnClick);
    }
    _data = std::move(data);
    HandleView();
}

bool LeaderboardCellView::IsPlayer() const {
    // False before the first row arrives.
    return _data && _data->PlayerId == gm_client::ZanGm::PlayerId();
}

void LeaderboardCellView::HandleView() const {
    // Needs `_data`, which `SetData` fills just before this call.
    const Look& look = IsPlayer() ? _green : _white;
    _cellBgImage->SetSprite(look.background);
    _cellShadowImage->SetColor(look.shadowColor);

    const engine::Culture& culture = engine::Culture::Current();
    ShowRank();
    _nameText->SetText(_data->PlayerName);
    ShowAmount(*_scoreText, _data->PlayerScore, engine::FormatGeneral(_data->PlayerScore, culture));
    ShowAmount(*_rewardText, _data->RankReward, engine::FormatN0(_data->RankReward, culture));
    // Hidden for ranks that earn nothing.
    _rewardContainer->SetActive(_data->RankReward > 0);
    _jerseyImage->SetSprite(progression::CustomizationController::Instance()
                                ->GetCustomizationItem<progression::UniformItemData>(_data->UniformId)
                                ->Icon);
    // Takes the tournament team's flag; the region's flag is in `CountryFlag`.
    _countryFlagImage->SetSprite(_data->TeamFlag);
}

void LeaderboardCellView::ShowRank() const {
    _rankText->SetText(std::to_string(_data->PlayerRank) + ".");
    // Ranks count from 1 and the list from 0. Ranks past the end share the last colour: with three
    // colours, rank 2 takes index 1 and rank 7 takes index 2. The list must not be empty, or `at`
    // throws.
    _rankImage->SetColor(_rankColors.at(std::min<std::size_t>(_data->PlayerRank - 1, _rankColors.size() - 1)));
}

void LeaderboardCellView::OnClick() const {
    // The pointer is set by now, as `SetData` stores it before subscribing this handler.
    if (_scrollerController->IsScrolling()) {
        return;
    }
    // The upgrade list is built only once the upgrade controller is initialised; before that the
    // overlay opens from the row alone.
    navigation::Nav::Overlay()->Open(UpgradeController::Initialized()
                                         ? std::make_shared<PlayerInfoOverlayParams>(*_data, GetProfileUpgradeData())
                                         : std::make_shared<PlayerInfoOverlayParams>(*_data));
}

std::vector<progression::UpgradeData> LeaderboardCellView::GetProfileUpgradeData() const {
    return player::GameConfig::Instance().NewUpgradeSystemEnabled
               ? UpgradeController::EnumerateNewUpgradesForProfile(_data->Upgrades, /*free=*/false)
               : UpgradeController::EnumerateForProfile(_data->Upgrades);
}

void LeaderboardCellView::OnScrollerEnabled(bool enabled) const {
    _buttonElement->SetInteractable(enabled);
}

void LeaderboardZoneCellView::Describe(engine::Fields& fields) {
    fields.Required("zoneText", _zoneText);
    fields.Required("leftArrowImage", _leftArrowImage);
    fields.Required("rightArrowImage", _rightArrowImage);
    fields.Required("redArrowSprite", _redArrowSprite);
    fields.Required("greenArrowSprite", _greenArrowSprite);
    fields.Required("promotionColor", _promotionColor);
    fields.Required("relegationColor", _relegationColor);
}

void LeaderboardZoneCellView::SetData(bool isPromotionZoneCell) const {
    // Colour, arrow and text all follow the one flag, so a reused cell changes zone completely.
    const engine::Color& color = isPromotionZoneCell ? _promotionColor : _relegationColor;
    const engine::SpritePtr& arrow = isPromotionZoneCell ? _greenArrowSprite : _redArrowSprite;
    _zoneText->SetTerm(isPromotionZoneCell ? "Popups/PromotionZone" : "Popups/RelegationZone");
    _zoneText->SetOutlineColor(color);
    _zoneText->SetShadowColor(color);
    _leftArrowImage->SetSprite(arrow);
    _rightArrowImage->SetSprite(arrow);
}

} // namespace quendrix::leaderboards
