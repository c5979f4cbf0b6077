/*
 * Plays a gift box's opening and then puts the box away. `StartAnimation` merely raises a flag on
 * the animator and stores the callback; from there the clip events switch the effects on and off.
 * The opening event calls back and schedules `PutAway`, which lowers the flag and hides the root.
 */
#include "navigation/animations/giftbox_animation_behaviour.h"

#include "engine/animation/animator.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/widget_host.h"

namespace quendrix::navigation {
namespace {

constexpr const char* kPlayAnimation = "PlayAnimation";
constexpr const char* kPutAwayKey = "GiftboxAnimationBehaviour";
constexpr float kPutAwaySeconds = 0.23F;

} // namespace

void GiftboxAnimationBehaviour::Describe(engine::Fields& fields) {
    fields.Required("root", _root);
    fields.Required("animator", _animator);
    fields.Required("confetti", _confetti);
    fields.Required("flashParticle", _flashParticle);
}

void GiftboxAnimationBehaviour::OnLoaded() {
    _animator->ClipEvent("OnIdleEnter").Subscribe(this, &GiftboxAnimationBehaviour::OnIdleEnter);
    _animator->ClipEvent("OnLootboxAnimBegin").Subscribe(this, &GiftboxAnimationBehaviour::OnLootboxAnimBegin);
    _animator->ClipEvent("OnBoxOpen").Subscribe(this, &GiftboxAnimationBehaviour::OnBoxOpen);
    _animator->ClipEvent("OnLootboxAnimEnd").Subscribe(this, &GiftboxAnimationBehaviour::OnLootboxAnimEnd);
}

void GiftboxAnimationBehaviour::StartAnimation(std::function<void()> onComplete) {
    _animator->SetBool(kPlayAnimation, true);
    _onComplete = std::move(onComplete);
}

void GiftboxAnimationBehaviour::OnBoxOpen() {
    // The callback may be empty. It stays stored until the next `StartAnimation` replaces it.
    if (_onComplete) {
        _onComplete();
    }
    _confetti->SetActive(true);
    WidgetHost::Current().Vibrate();
    // An opening within 0.23 seconds of another replaces the pending call under the same key, so
    // the delay counts from the later one.
    foundation::CoroutineController::DoAfterGivenTime(kPutAwaySeconds,
                                                      engine::Bind(this, &GiftboxAnimationBehaviour::PutAway),
                                                      kPutAwayKey, /*overrideIfExists=*/true);
}

void GiftboxAnimationBehaviour::PutAway() {
    // Hiding the box can cut the clip short before its end event, so the flash is switched off
    // here as well.
    _flashParticle->SetActive(false);
    _animator->SetBool(kPlayAnimation, false);
    Hide();
}

} // namespace quendrix::navigation
