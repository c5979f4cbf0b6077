/*
 * Animates the goal and time-up titles by switching their objects on and off. Enabling starts the
 * tweens, and disabling stops them and puts the title back to white at zero scale, ready for the
 * next showing.
 */
#include "match/overlays/title_animations.h"

#include "engine/render/effects/particle_system.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vec3;

constexpr engine::Color kFlashColor{1, 1, 1, 191.0F / 255};
constexpr int kFlashesPerSecond = 15;

/// Each way takes this share of the celebration.
void Pulse(engine::Label& title, float share) {
    // Two yoyo passes make one growth and one shrink. With a celebration of 4 seconds, a share of
    // 0.5 takes 2 + 2 = 4 seconds, and 0.75 takes 3 + 3 = 6.
    engine::TweenScale(title.GetObject(), Vec3(1), player::GameConfig::Instance().CelebratingTime * share)
        .SetEase(Ease::OutBack)
        .Loop(2, LoopType::Yoyo);
}

void Reset(engine::Label& title) {
    // The colour tween runs on the label and the scale tween on its object, so both have to be
    // killed before the values are restored, or a running tween would overwrite them.
    engine::KillTweens(title);
    engine::KillTweens(title.GetObject());
    title.SetColor(engine::kWhite);
    title.GetObject().SetLocalScale(Vec3(0));
}

} // namespace

void GoalAnimBehaviour::Describe(engine::Fields& fields) {
    fields.Required("goalText", _goalText);
    fields.Required("confetties", _confetties);
}

void GoalAnimBehaviour::KickOffReset() {
    Reset(*_goalText);
    GetObject().SetActive(false);
}

void GoalAnimBehaviour::OnEnable() {
    _goalText->SetTerm("InGameTextsFetch/GoalText");
    for (const auto& confetti : _confetties) {
        confetti->Play();
    }
    Pulse(*_goalText, 0.5F);
    // This flash has no end of its own and runs until `Reset` kills it.
    engine::TweenColor(*_goalText, kFlashColor, 1)
        .SetEase(Ease::Flash, kFlashesPerSecond)
        .Loop(engine::Tween::kForever, LoopType::Yoyo);
}

void GoalAnimBehaviour::OnDisable() {
    Reset(*_goalText);
}

void TimeUpAnimBehaviour::Describe(engine::Fields& fields) {
    fields.Required("timesUpText", _timesUpText);
}

void TimeUpAnimBehaviour::OnEnable() {
    Pulse(*_timesUpText, 0.75F);
}

void TimeUpAnimBehaviour::OnDisable() {
    Reset(*_timesUpText);
}

} // namespace quendrix::match
