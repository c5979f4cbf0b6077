/*
 * Connects the indicator to its character and to the match, so that state changes, goals and
 * kick-offs decide whether the arrow, the marker or neither shows.
 */
#include "characters/indicator/player_bottom_view.h"

#include "match/match_controller.h"
#include "match/scene_controller.h"

namespace quendrix::characters {

void PlayerBottomView::Initialize(engine::Camera& gameCam, CharacterBehaviour& character) {
    PlayerIndicator::Initialize(gameCam, character);
    character.StateChanged().Subscribe(this, &PlayerBottomView::OnCharacterStateChanged);
    match::MatchController::GoalScored().Subscribe(this, &PlayerBottomView::StandAside);
    match::MatchController::KickOffDone().Subscribe(this, [this] { ToggleDirectionArrow(false); });
}

void PlayerBottomView::StandAside() {
    ToggleDirectionArrow(false);
    // Has to come second, because switching the arrow off switches the marker on.
    HideMarker();
}

void PlayerBottomView::OnCharacterStateChanged(CharacterBehaviour& /*character*/, CharacterStates state) {
    // The arrow is optional, and UpdateArrowDirection uses it unchecked.
    if (DirectionArrow() == nullptr) {
        return;
    }
    const match::MatchController* match = match::SceneController::CurrentMatch();
    // Characters can still change state during a celebration, which must not bring the arrow back.
    if (match != nullptr && match->GoalCelebration()) {
        StandAside();
    } else if (state == CharacterStates::Idle || state == CharacterStates::Tackled) {
        ToggleDirectionArrow(false);
        SetFullBar(false);
    } else {
        // Turned before it is shown, since a hidden arrow is not updated and would appear with its
        // old direction.
        UpdateArrowDirection();
        ToggleDirectionArrow(true);
    }
}

} // namespace quendrix::characters
