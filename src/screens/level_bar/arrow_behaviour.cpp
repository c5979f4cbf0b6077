/*
 * Sets the arrow's x to the bar's ArrowPos plus an offset and keeps its y. Unless the tap timing
 * game over is enabled, it follows the level bar's static events: the start of an animation
 * launches a routine that snaps once a frame, and EndArrowSynched stops it with a last snap.
 */
#include "screens/level_bar/arrow_behaviour.h"

#include "engine/ui/rect_transform.h"
#include "player/config/game_config.h"
#include "screens/level_bar/level_bar_element.h"

namespace quendrix::screens {

void ArrowBehaviour::Describe(engine::Fields& fields) {
    fields.Required("levelBarElement", _levelBarElement);
    fields.Optional("offsetArrow", _offsetArrow);
}

void ArrowBehaviour::OnCreate() {
    if (player::GameConfig::Instance().TapTimingGameOverEnabled) {
        return;
    }
    LevelBarElement::LevelBarAnimationStarted().Subscribe(this, &ArrowBehaviour::StartMoving);
    LevelBarElement::EndArrowSynched().Subscribe(this, &ArrowBehaviour::StopMoving);
    LevelBarElement::LevelUp().Subscribe(this, &ArrowBehaviour::Snap);
}

void ArrowBehaviour::Snap() {
    engine::RectTransform& rect = engine::RectTransform::Of(GetObject());
    rect.SetAnchoredPosition({_levelBarElement->ArrowPos() + _offsetArrow, rect.AnchoredPosition().y});
}

void ArrowBehaviour::StartMoving() {
    // Only a completed level raises EndArrowSynched, so after a smaller gain the routine may still
    // be running when the next animation starts.
    if (!_moving.IsRunning()) {
        _moving = StartRoutine(Move());
    }
}

void ArrowBehaviour::StopMoving() {
    _moving.Stop();
    Snap();
}

engine::Routine ArrowBehaviour::Move() {
    while (true) {
        Snap();
        co_await engine::WaitForEndOfFrame();
    }
}

} // namespace quendrix::screens
