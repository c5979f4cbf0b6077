/*
 * Runs four passes of press, charge and release over the objects it is handed, about 1.5 seconds
 * each and 6 in all at normal speed. The awaited steps set the pace, and the other tweens run
 * beside them.
 */
#include "screens/hud/charge_demonstration.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween_wait.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"

namespace quendrix::screens {
namespace {

using engine::Ease;
using engine::Vec3;

/// Of the press, the charge and the release alike.
constexpr float kStepSeconds = 0.5F;
// Shorter than the fill it runs beside, so it is over before the ring's colour is set back.
constexpr float kWhitenSeconds = 0.2F;
constexpr float kPressedScale = 0.7F;

} // namespace

engine::Routine DemonstrateCharge(ChargeDemonstration demonstration) {
    for (const char* clip : {"ShotAnim", "SlideAnim", "ShotAnim", "SlideAnim"}) {
        co_await engine::WaitForTween(
            engine::TweenScale(*demonstration.hand, Vec3(kPressedScale), kStepSeconds).SetEase(Ease::Linear));

        engine::TweenColor(*demonstration.circle, engine::kWhite, kWhitenSeconds);
        co_await engine::WaitForTween(engine::TweenFill(*demonstration.circleFill, 1, kStepSeconds));

        demonstration.circleFill->SetFillAmount(0);
        engine::TweenScale(*demonstration.hand, Vec3(1), kStepSeconds).SetEase(Ease::Linear);
        demonstration.circle->SetColor(demonstration.circleColor);
        // restFigure may have switched the animator off after the last move, so it is enabled
        // before Play.
        demonstration.figure->SetEnabled(true);
        demonstration.figure->Play(clip);
        co_await engine::WaitForRealSeconds(kStepSeconds);
        demonstration.restFigure();
    }
}

} // namespace quendrix::screens
