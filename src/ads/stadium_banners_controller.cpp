/*
 * Moves the boards between their own place in the scene and the match field. A match start
 * attaches them to the current field, and the end of the match only arms a wait for the field's
 * scale reset, which then detaches them. Opening either main menu panel puts them back as well, so
 * both ways out end in `ResetTransform`.
 */
#include "ads/stadium_banners_controller.h"

#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"

namespace quendrix::ads {

using match::GameFieldBehaviour;
using match::MatchController;
using navigation::ContentTypes;
using navigation::Nav;

void StadiumBannersController::OnCreate() {
    // Taken before a match can attach the object to a field, since `ResetTransform` returns to
    // exactly these values.
    _defaultScale = GetObject().LocalScale();
    _defaultPosition = GetObject().Position();
    match::GameController::Instance()->DoAfterInitialized(engine::Bind(this, [this] {
        if (!player::GameConfig::Instance().AdmixEnabled) {
            GetObject().SetActive(false);
        }
    }));
}

void StadiumBannersController::OnEnable() {
    MatchController::MatchStarted().Subscribe(this, &StadiumBannersController::OnMatchStarted);
    MatchController::MatchEnded().Subscribe(this, &StadiumBannersController::OnMatchEnded);
    Nav::Panel()->Opening().Subscribe(this, &StadiumBannersController::PanelOnOpening);
}

void StadiumBannersController::OnDisable() {
    MatchController::MatchStarted().Unsubscribe(this, &StadiumBannersController::OnMatchStarted);
    MatchController::MatchEnded().Unsubscribe(this, &StadiumBannersController::OnMatchEnded);
    // Subscribed only between a match end and the next scale reset; removed here in case the
    // component is disabled in between.
    GameFieldBehaviour::FieldScaleReseted().Unsubscribe(this, &StadiumBannersController::OnFieldScaleReset);
    if (const auto panels = Nav::Panel()) {
        panels->Opening().Unsubscribe(this, &StadiumBannersController::PanelOnOpening);
    }
}

void StadiumBannersController::OnMatchStarted() {
    GetObject().SetParent(&match::SceneController::Instance()->CurrentGameField()->GetObject());
}

void StadiumBannersController::OnMatchEnded() {
    GameFieldBehaviour::FieldScaleReseted().Subscribe(this, &StadiumBannersController::OnFieldScaleReset);
}

void StadiumBannersController::OnFieldScaleReset() {
    GameFieldBehaviour::FieldScaleReseted().Unsubscribe(this, &StadiumBannersController::OnFieldScaleReset);
    ResetTransform();
}

void StadiumBannersController::PanelOnOpening(const std::string& contentType) {
    if (contentType == ContentTypes::MainMenuPanel || contentType == ContentTypes::NewUpgradeSystemMainMenuPanel) {
        ResetTransform();
    }
}

void StadiumBannersController::ResetTransform() {
    // Detach first: a local scale counts relative to the parent. Under a field scaled to 0.5, a
    // restored scale of 1 would still show at half size.
    GetObject().SetParent(nullptr);
    GetObject().SetLocalScale(_defaultScale);
    GetObject().SetPosition(_defaultPosition);
}

} // namespace quendrix::ads
