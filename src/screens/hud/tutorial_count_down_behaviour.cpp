/*
 * Each enable notes the label's colour and starts a tween to white of four one-second loops;
 * disabling ends it.
 */
#include "screens/hud/tutorial_count_down_behaviour.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"

namespace quendrix::screens {

void TutorialCountDownBehaviour::OnCreate() {
    _countDownText = GetComponent<engine::Label>();
}

void TutorialCountDownBehaviour::OnEnable() {
    constexpr int kFlashes = 4;
    _initialColor = _countDownText->Color();
    _countDownTween = engine::TweenColor(*_countDownText, engine::kWhite, 1).Loop(kFlashes);
}

void TutorialCountDownBehaviour::OnDisable() {
    // Killed before the colour is put back, or the tween could paint over it.
    _countDownTween.Kill();
    _countDownText->SetColor(_initialColor);
}

} // namespace quendrix::screens
