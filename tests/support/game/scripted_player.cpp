#include "support/game/scripted_player.h"

#include "characters/character_behaviour.h"
#include "characters/player_controller.h"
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
/// The cosine of the widest angle to the goal at which it shoots.
constexpr float kAim = 0.99F;
/// As a share of the screen's width.
constexpr float kDragLength = 0.2F;

Vec2 PressPoint() {
    return engine::Screen::Size() * Vec2(0.5F, 0.3F);
}

Vec3 LevelDirection(const Vec3& vector) {
    return engine::Normalized(engine::WithY(vector, 0));
}

} // namespace

void ScriptedPlayer::Step() {
    const match::MatchController* match = match::SceneController::Instance()->MatchController();
    if (match == nullptr || match->State() != match::GameState::Playing) {
        Lift();
        return;
    }
    const characters::CharacterBehaviour& footballer = *match->PlayerController().GetPlayer();
    const Vec3 position = footballer.GetObject().Position();
    if (!footballer.HasBall()) {
        Steer(match->Ball()->GetObject().Position() - position);
        return;
    }
    const Vec3 toGoal = match->AwayGoal()->Bounds().Center() - position;
    if (glm::length(toGoal) < kShootingRange &&
        glm::dot(LevelDirection(toGoal), footballer.GetObject().Forward()) > kAim) {
        Lift();
    } else {
        Steer(toGoal);
    }
}

void ScriptedPlayer::Steer(const Vec3& direction) {
    if (!std::exchange(_pressing, true)) {
        Input::QueuePointerDown(PressPoint());
    }
    const engine::Object& camera = engine::Camera::Main()->GetObject();
    const Vec3 level = LevelDirection(direction);
    const Vec2 onScreen(glm::dot(level, camera.Right()), glm::dot(level, LevelDirection(camera.Forward())));
    Input::QueuePointerMove(PressPoint() + onScreen * kDragLength * engine::Screen::Size().x);
}

void ScriptedPlayer::Lift() {
    if (std::exchange(_pressing, false)) {
        Input::QueuePointerUp(Input::Pointer().position);
    }
}

} // namespace quendrix::support
