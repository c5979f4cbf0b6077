/*
 * Turns the state of the match into pointer input. Step runs once a frame and counts down to the
 * next Look, which picks a direction or clears it; Step then drags that way through Steer or
 * raises the finger through Lift. Between looks the old direction stays in force, which gives the
 * player its slow reactions.
 */
#include "support/game/scripted_player.h"

#include "characters/character_behaviour.h"
#include "characters/player_controller.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/input/input.h"
#include "match/ball/ball_behaviour.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"

namespace quendrix::support {
namespace {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

constexpr float kShootingRange = 20;
/// Degrees by which a drag, or a shot, may be off.
constexpr float kAim = 12;
constexpr float kReactionTime = 0.25F;
constexpr float kLongestHesitation = 1.5F;
/// As a share of the screen's width.
constexpr float kDragLength = 0.2F;

Vec2 PressPoint() {
    return engine::Screen::Size() * Vec2(0.5F, 0.3F);
}

Vec3 LevelDirection(const Vec3& vector) {
    return engine::Normalized(engine::WithY(vector, 0));
}

} // namespace

// The inverted seed starts a different sequence from the one that the seed itself would. The first
// look comes 0.25 to 1.5 seconds into play, later ones every 0.25.
ScriptedPlayer::ScriptedPlayer(std::uint64_t seed)
    : _whims(~seed), _untilNextLook(_whims.Range(kReactionTime, kLongestHesitation)) {}

void ScriptedPlayer::Step() {
    const match::MatchController* match = match::SceneController::Instance()->MatchController();
    if (match == nullptr || match->State() != match::GameState::Playing) {
        Lift();
        return;
    }
    _untilNextLook -= engine::Time::DeltaTime();
    if (_untilNextLook <= 0) {
        _untilNextLook = kReactionTime;
        Look(*match);
    }
    if (_direction) {
        Steer(*_direction);
    } else {
        Lift();
    }
}

void ScriptedPlayer::Look(const match::MatchController& match) {
    const characters::CharacterBehaviour& footballer = *match.PlayerController().GetPlayer();
    const Vec3 target =
        footballer.HasBall() ? match.AwayGoal()->Bounds().Center() : match.Ball()->GetObject().Position();
    const Vec3 way = engine::WithY(target - footballer.GetObject().Position(), 0);
    // Letting go takes both range and facing. Within 20 of the goal but turned 30 degrees away,
    // the footballer is still steered towards it until a later look finds the angle under 12.
    if (footballer.HasBall() && glm::length(way) < kShootingRange &&
        engine::Angle(way, footballer.GetObject().Forward()) < kAim) {
        _direction.reset();
    } else {
        _direction = engine::AngleAxis(_whims.Range(-kAim, kAim), engine::kUp) * way;
    }
}

void ScriptedPlayer::Steer(const Vec3& direction) {
    // The finger goes down once and then only moves; a second press without a lift would not be
    // one drag.
    if (!std::exchange(_pressing, true)) {
        Input::QueuePointerDown(PressPoint());
    }
    const engine::Object& camera = engine::Camera::Main()->GetObject();
    const Vec3 level = LevelDirection(direction);
    // Splits the direction along the camera's right and its levelled forward, so the drag points
    // where the player would see the target. Straight ahead gives (0, 1), which on a screen 1000
    // wide is a drag of (0, 200) from the press point.
    const Vec2 onScreen(glm::dot(level, camera.Right()), glm::dot(level, LevelDirection(camera.Forward())));
    Input::QueuePointerMove(PressPoint() + onScreen * kDragLength * engine::Screen::Size().x);
}

void ScriptedPlayer::Lift() {
    if (std::exchange(_pressing, false)) {
        Input::QueuePointerUp(Input::Pointer().position);
    }
}

} // namespace quendrix::support
