/*
 * Manages the pitch through a match: which goals are shown, the field's scale, the walls beside
 * the goals and the shrinking in overtime. A match start restores the scale and then builds the
 * walls. Overtime starts the ScaleDown coroutine, which runs until its time is up or a goal, the
 * match's end or the field's destruction stops it. Before each step it looks for bodies in the way
 * of the walls and shortens or skips the step if it finds one. The goal transforms that
 * ApplyGoalVariant sets must exist before the scale is reset or walls are built.
 */
#include "match/field/game_field_behaviour.h"

#include "characters/body/ragdoll_helper.h"
#include "characters/boids/ai_brain.h"
#include "characters/character_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/ball/ball_behaviour.h"
#include "match/contact/relays.h"
#include "match/field/back_walls.h"
#include "match/match_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "screens/result/game_over_panel.h"

namespace quendrix::match {
namespace {

using engine::Vec3;
using foundation::CoroutineController;
using player::GameConfig;

constexpr std::string_view kScaleDownKey = "ScaleDownCoroutine";
/// The room that a moving wall leaves a body, for what moves between this frame's look and the next physics step.
constexpr float kWallClearance = 0.1F;

bool Overlap(const engine::Bounds& one, const engine::Bounds& other) {
    // Boxes that merely touch count as overlapping too.
    return glm::all(glm::lessThanEqual(one.min, other.max)) && glm::all(glm::lessThanEqual(other.min, one.max));
}

/// Of every solid collider, switched on or not: a ragdoll's bones have theirs switched off until it falls, and follow
/// the pose all the same.
void AddBodies(const engine::Object& holder, std::vector<engine::Bounds>& bodies) {
    const engine::LayerMask bodyLayers = engine::LayerMask::Of({"Player", "Ball", "Ragdoll"});
    for (const engine::Collider* collider : holder.GetComponentsInChildren<engine::Collider>()) {
        if (!collider->IsTrigger() && bodyLayers.Contains(collider->GetObject().Layer())) {
            const engine::Bounds box = collider->Bounds();
            bodies.push_back({box.min - kWallClearance, box.max + kWallClearance});
        }
    }
}

/// Everything solid below the field is scaled about its origin, and the walls are boxes along the axes, so as the
/// scale changes by `ratio` each wall sweeps the box that holds it where it is and where it goes, however far that is.
bool SweepsOverABody(const std::vector<engine::Bounds>& walls, const std::vector<engine::Bounds>& bodies,
                     const Vec3& pivot, float ratio) {
    // Each box is taken by value, so growing it leaves the caller's list alone. With the pivot at
    // 0 and a ratio of 0.8, a wall from x 10 to 11 sweeps 8 to 11.
    return std::ranges::any_of(walls, [&](engine::Bounds swept) {
        swept.Encapsulate(pivot + (swept.min - pivot) * ratio);
        swept.Encapsulate(pivot + (swept.max - pivot) * ratio);
        return std::ranges::any_of(bodies, [&](const engine::Bounds& body) { return Overlap(swept, body); });
    });
}

struct FieldEvents {
    engine::Event<> scaleStarted;
    engine::Event<> scaleStopped;
    engine::Event<> fieldScaleReseted;
    engine::Event<const GameFieldBehaviour::Characters&> teamsSpawned;
};

// Requires that a goal's trigger hangs directly under the object of its goal.
engine::Object& GoalOf(const engine::Collider& trigger) {
    return *trigger.GetObject().Parent();
}

} // namespace

engine::Event<>& GameFieldBehaviour::ScaleStarted() {
    return engine::State<FieldEvents>().scaleStarted;
}

engine::Event<>& GameFieldBehaviour::ScaleStopped() {
    return engine::State<FieldEvents>().scaleStopped;
}

engine::Event<>& GameFieldBehaviour::FieldScaleReseted() {
    return engine::State<FieldEvents>().fieldScaleReseted;
}

engine::Event<const GameFieldBehaviour::Characters&>& GameFieldBehaviour::TeamsSpawned() {
    return engine::State<FieldEvents>().teamsSpawned;
}

void GameFieldBehaviour::Describe(engine::Fields& fields) {
    fields.Required("id", _id);
    fields.Required("fieldMiddlePoint", _fieldMiddlePoint);
    fields.Required("homeGoal", _homeGoal);
    fields.Required("awayGoal", _awayGoal);
    fields.Required("homeClothGoal", _homeClothGoal);
    fields.Required("awayClothGoal", _awayClothGoal);
    fields.Required("ground", _ground);
    fields.Required("ballBoundaries", _ballBoundaries);
    fields.Required("positionSets", _positionSets);
    fields.Required("homeTeamColors", _homeTeamColors);
    fields.Required("awayTeamColors", _awayTeamColors);
    fields.Required("teamColorMaterial", _teamColorMaterial);
    fields.Required("homeBoidsBrain", _homeBoidsBrain);
    fields.Required("awayBoidsBrain", _awayBoidsBrain);
    fields.Required("homeBox", _homeBox);
    fields.Required("homeSide", _homeSide);
    fields.Required("awaySide", _awaySide);
    fields.Required("awayBox", _awayBox);
}

engine::Collider& GameFieldBehaviour::HomeGoalCollider() const {
    return GameConfig::Instance().CnEnabled ? *_homeClothGoal : *_homeGoal;
}

engine::Collider& GameFieldBehaviour::AwayGoalCollider() const {
    return GameConfig::Instance().CnEnabled ? *_awayClothGoal : *_awayGoal;
}

Vec3 GameFieldBehaviour::HomeDirection() const {
    return engine::Normalized(engine::WithY(_homeGoal->GetObject().Position() - _awayGoal->GetObject().Position(), 0));
}

engine::Bounds GameFieldBehaviour::GetFieldBounds() const {
    return _ground->Bounds();
}

float GameFieldBehaviour::GetBallFieldPositionPercentage(Side side) const {
    if (!_ball) {
        // With no ball in play both sides get the middle of the field.
        return 50;
    }
    const engine::Bounds ground = GetFieldBounds();
    // On a ground from z -50 to 50, a ball at z 25 is at 75 percent for the home side and at 25
    // for the away side.
    const float fromHomeEnd = std::abs(_ball->GetObject().Position().z - ground.min.z) / ground.Size().z * 100;
    return side == Side::Away ? 100 - fromHomeEnd : fromHomeEnd;
}

void GameFieldBehaviour::Initialize(int teamSize) {
    _teamSize = teamSize;
    // One empty slot for each player of both teams, so a team size of 5 gives 10. Readers must
    // test a slot before they use it.
    _players.assign(2 * static_cast<std::size_t>(teamSize), nullptr);
    _bounds = &engine::Object::Create("GlobalBounds", &GetObject());
    // Watched while it still has no collider; CreateBackWalls later adds and replaces the boxes on
    // this same object.
    _bodiesTouchingWalls.WatchWalls(*_bounds);
    _bodiesTouchingWalls.WatchWalls(_ballBoundaries->GetObject());
    _bodiesTouchingWalls.WatchGoal(*_homeGoal->GetComponent<TriggerBehaviour>());
    _bodiesTouchingWalls.WatchGoal(*_awayGoal->GetComponent<TriggerBehaviour>());
    // A collider that is switched off reports no exit.
    characters::RagdollHelper::RagdollDisabled().Subscribe(this, [this](characters::RagdollHelper& ragdoll) {
        for (const auto& body : ragdoll.Rigidbodies()) {
            _bodiesTouchingWalls.Remove(body.Get());
        }
    });
}

void GameFieldBehaviour::OnCreate() {
    if (const auto panels = navigation::Nav::Panel()) {
        panels->Opened().Subscribe(this, &GameFieldBehaviour::OnPanelOpened);
    }
}

void GameFieldBehaviour::OnStart() {
    screens::GameOverPanel::ContinueButtonClicked().Subscribe(this, &GameFieldBehaviour::OnContinueButtonClicked);
    MatchController::MatchStarted().Subscribe(this, &GameFieldBehaviour::OnMatchStarted);
    MatchController::OverTime().Subscribe(this, &GameFieldBehaviour::OnOverTime);
    MatchController::GoalScored().Subscribe(this, &GameFieldBehaviour::OnGoalScored);
    MatchController::MatchEnded().Subscribe(this, &GameFieldBehaviour::OnMatchEnded);
}

void GameFieldBehaviour::OnDestroy() {
    // The coroutine runs under the CoroutineController, so it is stopped here before the field
    // that it resizes is gone.
    StopScalingDown();
    if (_ball) {
        DestroyCurrentBall();
    }
}

void GameFieldBehaviour::OnPanelOpened(const std::string& contentType) {
    // The remote settings arrive after the first field is built.
    if (contentType == "MainMenuPanel" || contentType == "NewUpgradeSystemMainMenuPanel") {
        ApplyGoalVariant();
    }
}

void GameFieldBehaviour::OnMatchStarted() {
    // The scale comes first, because the walls are measured from the bounds that ground and goals
    // have at that moment.
    ResetFieldScale();
    CreateBackWalls();
}

void GameFieldBehaviour::OnOverTime() {
    const GameConfig& config = GameConfig::Instance();
    // Marks the coroutine as running, which is how StopScalingDown knows whether there is anything
    // to stop.
    _scaleDown = true;
    // The target is a share of the normal scale: a FieldScale of 1.2 and a FieldDownScale of 0.5
    // end at 0.6.
    CoroutineController::StartCoroutine(
        ScaleDown(static_cast<float>(MatchController::GetExtraTime()), config.FieldScale * config.FieldDownScale),
        kScaleDownKey);
}

void GameFieldBehaviour::OnGoalScored() {
    // A goal in normal time finds no shrinking to stop, and so raises nothing.
    if (StopScalingDown()) {
        ScaleStopped().Raise();
    }
}

void GameFieldBehaviour::OnMatchEnded() {
    // Unlike a goal, the end of the match stops the shrinking without raising ScaleStopped.
    StopScalingDown();
    DestroyCurrentBall();
}

void GameFieldBehaviour::OnContinueButtonClicked() {
    try {
        // A failure here is logged and goes no further, so it does not escape into the button's
        // event.
        InitializeBall();
    } catch (const std::exception& failure) {
        engine::Log::Warning(std::string("CRASH!!!!!! ") + failure.what());
    }
}

void GameFieldBehaviour::ApplyGoalVariant() {
    _homeGoalTransform = &GoalOf(HomeGoalCollider());
    _awayGoalTransform = &GoalOf(AwayGoalCollider());
    for (const auto& trigger : {_homeGoal, _awayGoal, _homeClothGoal, _awayClothGoal}) {
        engine::Object& goal = GoalOf(*trigger);
        // Compares the goal objects and not the triggers, so a goal stays on if either chosen
        // trigger belongs to it.
        goal.SetActive(_homeGoalTransform == &goal || _awayGoalTransform == &goal);
    }
    ResetFieldScale();
}

void GameFieldBehaviour::ResetFieldScale() {
    const GameConfig& config = GameConfig::Instance();
    SetScale(Vec3(config.FieldScale.Value()));
    _homeGoalTransform->SetLocalScale(Vec3(config.GoalScale));
    _awayGoalTransform->SetLocalScale(Vec3(config.GoalScale));
    // Raised last, so that listeners find field and goals at their final scale.
    FieldScaleReseted().Raise();
}

void GameFieldBehaviour::CreateBackWalls() {
    // Boxes from an earlier match would otherwise pile up under the new ones.
    for (engine::Collider* wall : _bounds->GetComponents<engine::Collider>()) {
        wall->Remove();
    }
    // Goes by the goal that ApplyGoalVariant last chose and not by the configuration flag, which
    // may have changed since, so that the walls fit the goal on the field.
    const engine::Collider& home = _homeGoalTransform == &GoalOf(*_homeGoal) ? *_homeGoal : *_homeClothGoal;
    const engine::Collider& away = _awayGoalTransform == &GoalOf(*_awayGoal) ? *_awayGoal : *_awayClothGoal;
    const float height = _ballBoundaries->Bounds().Size().y;
    // They are in the field's own space, so that they shrink with it.
    for (const engine::Bounds& box : BackWalls(GetFieldBounds(), home.Bounds(), away.Bounds(), height)) {
        auto& wall = _bounds->AddComponent<engine::BoxCollider>();
        wall.SetCenter(_bounds->InverseTransformPoint(box.Center()));
        // From world size to local size: 12 units under a scale of 1.5 become 8.
        wall.SetSize(box.Size() / _bounds->LossyScale());
    }
}

engine::Routine GameFieldBehaviour::ScaleDown(float duration, float target) {
    const Vec3 start = Scale();
    std::vector<engine::Ref<engine::Collider>> walls;
    for (engine::Collider* collider : GetObject().GetComponentsInChildren<engine::Collider>()) {
        // The ground is left out because the bodies stand on it, and it would block every step.
        if (collider != _ground.Get() && !collider->IsTrigger()) {
            walls.emplace_back(collider);
        }
    }
    ScaleStarted().Raise();
    float timer = 0;
    while (timer < duration) {
        // While a body touches a wall neither scale nor clock moves, so the shrinking later
        // resumes where it stopped and does not jump to catch up.
        if (_bodiesTouchingWalls.IsEmpty()) {
            // However long the frame, the walls go no further than up to the nearest body, and the clock waits there.
            const float next = engine::Lerp(start.x, target, timer / duration);
            const float reached = FreeScaleTowards(next, walls);
            SetScale(Vec3(reached));
            // After a shortened step the clock is set to the moment that fits the scale reached.
            // Shrinking from 1 to 0.5 over 20 and held at 0.9, it is set to 0.2 * 20 = 4.
            timer = reached == next ? timer + engine::Time::DeltaTime()
                                    : duration * engine::InverseLerp(start.x, target, reached);
        }
        co_await engine::NextFrame();
    }
    // Cleared before the event, so a goal after the shrinking has ended does not raise
    // ScaleStopped a second time.
    _scaleDown = false;
    ScaleStopped().Raise();
}

// Gives back the wanted scale if the way there is free, the present one if a body is already in
// the way, and otherwise the furthest free scale that a search by halves finds between them.
float GameFieldBehaviour::FreeScaleTowards(float wanted,
                                           const std::vector<engine::Ref<engine::Collider>>& walls) const {
    constexpr int kHalvings = 10;
    std::vector<engine::Bounds> boxes;
    for (const auto& wall : walls) {
        // The list was gathered when the shrinking began, so a wall may have been removed or
        // switched off since.
        if (wall && wall->IsEnabled()) {
            boxes.push_back(wall->Bounds());
        }
    }
    std::vector<engine::Bounds> bodies;
    for (const auto& character : _players) {
        if (character) {
            AddBodies(character->GetObject(), bodies);
        }
    }
    if (_ball) {
        AddBodies(_ball->GetObject(), bodies);
    }
    const Vec3 pivot = GetObject().Position();
    const float now = Scale().x;
    // Candidates are absolute scales, but the sweep needs the change from the present one: going
    // from 0.8 to 0.6 is a ratio of 0.75.
    const auto meets = [&](float scale) { return SweepsOverABody(boxes, bodies, pivot, scale / now); };
    if (!meets(wanted)) {
        return wanted;
    }
    // At a ratio of 1 the walls sweep nothing beyond themselves, so this finds a body already
    // within the clearance.
    if (meets(now)) {
        return now;
    }
    float free = now;
    float blocked = wanted;
    // Ten halvings cut the interval to a 1024th: between 1 and 0.9 the result is within 0.0001 of
    // the limit. Only scales that passed the test become `free`, so the rounding falls on the side
    // away from the body.
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float middle = (blocked + free) / 2;
        (meets(middle) ? blocked : free) = middle;
    }
    return free;
}

bool GameFieldBehaviour::StopScalingDown() {
    // Reads and clears the flag in one step, so a second call finds it unset and returns false.
    if (!std::exchange(_scaleDown, false)) {
        return false;
    }
    CoroutineController::StopCoroutine(kScaleDownKey);
    return true;
}

} // namespace quendrix::match
