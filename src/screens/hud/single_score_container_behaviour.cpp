#include "screens/hud/single_score_container_behaviour.h"

#include "engine/ui/label.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"

namespace quendrix::screens {

void SingleScoreContainerBehaviour::Describe(engine::Fields& fields) {
    fields.Required("countdownTimerText", _countdownTimerText);
}

void SingleScoreContainerBehaviour::OnEnable() {
    _countdownTimerText->SetColor({1, 0, 0, 1});
    // The extra time is added only after overtime is announced, so the number has to wait for the next update.
    _countdownTimerText->SetText({});
}

void SingleScoreContainerBehaviour::OnUpdate() {
    const int seconds = match::SceneController::CurrentMatch()->RemainingMatchTime();
    _countdownTimerText->SetText(std::to_string(seconds));
}

} // namespace quendrix::screens
