/*
 * Teaches shooting and sliding in two ways: an animated demonstration of the charge, and a hint
 * text that appears when the player's charge is full. Enabling it subscribes to the start and end
 * of the match, and the start leads on to the player controller, whose charge reports drive the
 * hints. How often each hint has been shown is kept in the player's data and checked against a
 * limit from the game's config. Disabling it unsubscribes and puts the pictures back.
 */
#include "screens/hud/tutorial_behaviour.h"

#include "characters/character_behaviour.h"
#include "characters/player_controller.h"
#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "screens/hud/charge_demonstration.h"

namespace quendrix::screens {
namespace {

using engine::Vec3;
using match::MatchController;
using player::GameConfig;

} // namespace

void TutorialBehaviour::Describe(engine::Fields& fields) {
    fields.Required("centerHintText", _centerHintText);
    fields.Required("topHintText", _topHintText);
    fields.Required("circleImage", _btCircleImage);
    fields.Required("circleFillImage", _btCircleFillImage);
    fields.Required("playerAnimator", _btPlayerAnimator);
    fields.Required("hand", _hand);
    fields.Required("bottomTutorial", _bottomTutorial);
    fields.Required("circleImageInitialColor", _circleImageInitialColor);
}

void TutorialBehaviour::OnEnable() {
    MatchController::MatchStarted().Subscribe(this, &TutorialBehaviour::OnMatchStarted);
    MatchController::MatchEnded().Subscribe(this, &TutorialBehaviour::OnMatchEnded);
    // Taken before any move plays, as the picture to return to. OnDisable puts it back, so the
    // next enabling does not pick up a frame from the middle of a move.
    _defaultAnimSprite = PlayerPicture().Sprite();
    ToggleBottomTutorial(false);
}

void TutorialBehaviour::OnDisable() {
    MatchController::MatchStarted().Unsubscribe(this, &TutorialBehaviour::OnMatchStarted);
    MatchController::MatchEnded().Unsubscribe(this, &TutorialBehaviour::OnMatchEnded);
    // There is no controller to leave if no match has started yet.
    if (_playerController) {
        _playerController->FullyCharged().Unsubscribe(this, &TutorialBehaviour::OnPlayerFullyCharged);
    }
    // A demonstration can be left at any step, with the ring half full or the hand pressed, so
    // each thing it changes is put back here.
    _btCircleFillImage->SetFillAmount(0);
    _hand->SetLocalScale(Vec3(1));
    RestPlayerPicture();
    _centerHintText->GetObject().SetActive(false);
    _topHintText->GetObject().SetActive(false);
}

void TutorialBehaviour::PlayBottomTutorialAnimation() {
    // The callback holds this component, so the routine must not outlive it.
    StartRoutine(DemonstrateCharge({_btCircleImage, _btCircleFillImage, _hand, _btPlayerAnimator,
                                    _circleImageInitialColor, [this] { RestPlayerPicture(); }}));
}

engine::Image& TutorialBehaviour::PlayerPicture() const {
    return *engine::Ref<engine::Image>(_btPlayerAnimator->GetComponent<engine::Image>());
}

void TutorialBehaviour::RestPlayerPicture() {
    // The animator goes off first, since while enabled it could write its own frame over the
    // sprite.
    _btPlayerAnimator->SetEnabled(false);
    PlayerPicture().SetSprite(_defaultAnimSprite);
}

void TutorialBehaviour::SetHintText(std::string text, bool on) {
    // The same setting picks the label for showing and for hiding, so an empty text with false
    // clears the hint that was shown.
    engine::Label& label = GameConfig::Instance().TutorialTextOnPlayer() ? *_centerHintText : *_topHintText;
    label.SetText(std::move(text));
    label.GetObject().SetActive(on);
}

void TutorialBehaviour::OnMatchStarted() {
    _playerController = &match::SceneController::CurrentMatch()->PlayerController();
    _playerController->FullyCharged().Subscribe(this, &TutorialBehaviour::OnPlayerFullyCharged);
}

// A full charge shows the shooting hint with the ball and the sliding hint without it, each on its
// own count. The stored values count showings, not seconds: with a limit of 3 and a count of 2 the
// hint appears and the count becomes 3, and the next full charge shows nothing. Losing the charge
// hides the hint and costs no showing.
void TutorialBehaviour::OnPlayerFullyCharged(bool charged) {
    const GameConfig& config = GameConfig::Instance();
    player::PlayerData& record = player::PlayerData::Instance();
    if (!charged) {
        SetHintText({}, false);
    } else if (_playerController->GetPlayer()->HasBall()) {
        if (record.ShootTutorialHintShowTime() < config.ShootTutorialHintMaxShowTime) {
            record.SetShootTutorialHintShowTime(record.ShootTutorialHintShowTime() + 1);
            SetHintText(engine::Localization::Translate("InGameTextsFetch/HintTextTop"), true);
        }
    } else if (record.SlideTutorialHintShowTime() < config.SlideTutorialHintMaxShowTime) {
        record.SetSlideTutorialHintShowTime(record.SlideTutorialHintShowTime() + 1);
        SetHintText(engine::Localization::Translate("InGameTextsFetch/HintTextCenter"), true);
    }
}

} // namespace quendrix::screens
