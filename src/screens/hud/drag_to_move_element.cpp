/*
 * Decides when a beginner sees the steering hint, by joining match, drag and panel events around
 * one flag. A kick-off allows the hint and starts a timer for it. A drag, a goal, the match's end
 * or the closing of the game panel withdraws both. A lifted finger allows it again, but shows
 * nothing until the next idle report.
 */
#include "screens/hud/drag_to_move_element.h"

#include "foundation/scheduler/coroutine_controller.h"
#include "match/input/drag_handler.h"
#include "match/match_controller.h"
#include "navigation/nav.h"
#include "player/player_data.h"

namespace quendrix::screens {
namespace {

using foundation::CoroutineController;
using match::DragHandler;
using match::MatchController;

constexpr const char* kOnMatchStartKey = "DragToMoveOnMatchStart";
constexpr float kMatchStartActivateDuration = 2;
// Inclusive: level 2 still gets the hint, level 3 does not.
constexpr int kLastLevelWithHint = 2;

} // namespace

void DragToMoveElement::Describe(engine::Fields& fields) {
    fields.Required("dragToMoveContainer", _dragToMoveContainer);
}

void DragToMoveElement::OnCreate() {
    MatchController::KickOffDone().Subscribe(this, &DragToMoveElement::OnMatchStart);
    MatchController::GoalScored().Subscribe(this, &DragToMoveElement::Disable);
    MatchController::MatchEnded().Subscribe(this, &DragToMoveElement::Disable);
    DragHandler::BecameIdle().Subscribe(this, &DragToMoveElement::ShowDragToMove);
    DragHandler::DragInProgress().Subscribe(this, &DragToMoveElement::Disable);
    DragHandler::PointerUp().Subscribe(this, &DragToMoveElement::Enable);
    navigation::Nav::Panel()->Closed().Subscribe(this, &DragToMoveElement::OnPanelClosed);
}

void DragToMoveElement::Disable() {
    _hintAllowed = false;
    // Otherwise the kick-off timer would still fire, and show the hint if a lifted finger had
    // allowed it again meanwhile.
    CoroutineController::StopCoroutine(kOnMatchStartKey);
    _dragToMoveContainer->SetActive(false);
}

void DragToMoveElement::ShowDragToMove() {
    if (_hintAllowed && player::PlayerData::Instance().Level() <= kLastLevelWithHint) {
        _dragToMoveContainer->SetActive(true);
    }
}

void DragToMoveElement::OnMatchStart() {
    Enable();
    // A new kick-off replaces a timer still pending under the same key, and the 2 seconds follow
    // the game's time scale.
    CoroutineController::DoAfterGivenTime(kMatchStartActivateDuration,
                                          engine::Bind(this, &DragToMoveElement::ShowDragToMove), kOnMatchStartKey,
                                          /*overrideIfExists=*/true, /*ignoreTimeScale=*/false);
}

void DragToMoveElement::OnPanelClosed(const std::string& contentType) {
    if (contentType == navigation::ContentTypes::InGamePanel) {
        Disable();
    }
}

} // namespace quendrix::screens
