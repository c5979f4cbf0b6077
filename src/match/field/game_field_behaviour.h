#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "match/field/spawn_points.h"
#include "match/field/wall_contacts.h"

namespace quendrix::engine {
class Renderer;
}

namespace quendrix::characters {
class AIBrain;
class CharacterBehaviour;
} // namespace quendrix::characters

namespace quendrix::match {

class BallBehaviour;
enum class Side;
struct TeamData;

/// The stadium in play: its goals and walls, the two teams on their spawn points, and the ball.
/// The pitch lies along z with the home goal at the low end, so the home side attacks towards +z.
class GameFieldBehaviour final : public engine::Component {
public:
    using Characters = std::vector<engine::Ref<characters::CharacterBehaviour>>;

    /// The shrinking in overtime began, or ended.
    static engine::Event<>& ScaleStarted();
    static engine::Event<>& ScaleStopped();
    static engine::Event<>& FieldScaleReseted();
    static engine::Event<const Characters&>& TeamsSpawned();

    /// Where `Players` has a side's character of that index; -1 for no side.
    static int Team2GlobalIndex(int teamIndex, Side side);

    void Describe(engine::Fields& fields) override;

    /// The stadium item's id. It hides the tracked object's own.
    int Id() const { return _id; }
    /// Home and away characters take turns. The places are empty from `ClearField` until `CreateTeams`.
    const Characters& Players() const { return _players; }
    /// Null between matches.
    BallBehaviour* Ball() const { return _ball.Get(); }
    const engine::Vec3& Scale() const { return GetObject().LocalScale(); }
    void SetScale(const engine::Vec3& scale) { GetObject().SetLocalScale(scale); }

    characters::AIBrain& HomeBoidsBrain() const { return *_homeBoidsBrain; }
    characters::AIBrain& AwayBoidsBrain() const { return *_awayBoidsBrain; }
    /// The four zones tile the pitch. They are switched off, and serve for their bounds.
    engine::Collider& HomeBox() const { return *_homeBox; }
    engine::Collider& HomeSide() const { return *_homeSide; }
    engine::Collider& AwaySide() const { return *_awaySide; }
    engine::Collider& AwayBox() const { return *_awayBox; }

    /// The centre spot.
    engine::Object& MiddlePoinTransform() const { return *_fieldMiddlePoint; }
    /// The trigger that fills the goal: the cloth goal's while cloth nets are on.
    engine::Collider& HomeGoalCollider() const;
    engine::Collider& AwayGoalCollider() const;
    /// The goal that stands on the pitch. Its origin is the middle of its goal line.
    engine::Object& GetHomeGoalTransform() const { return *_homeGoalTransform; }
    engine::Object& GetAwayGoalTransform() const { return *_awayGoalTransform; }
    /// Level and of unit length, from the away goal to the home goal.
    engine::Vec3 HomeDirection() const;
    /// The ground's box, which reaches beyond the lines.
    engine::Bounds GetFieldBounds() const;
    /// From 0 at the side's own end of the ground to 100 at the other; 50 without a ball.
    float GetBallFieldPositionPercentage(Side side) const;

    void Initialize(int teamSize);
    /// Hands every character back to its pool. A size of 0 or less keeps the present one.
    void ClearField(int overrideTeamSize);
    void CreateTeams(const TeamData& home, const TeamData& away);
    /// Forgets which character had which spawn point.
    void InitializePositions();
    /// A character keeps the point and role of its first placement since `InitializePositions`.
    void PlaceAndActivatePlayers();

    /// Replaces the ball by the player's selected one, at rest and locked on the centre spot.
    void InitializeBall();
    /// Warns when there is none.
    void DestroyCurrentBall();
    /// Destroys the ball and makes an instance at the world's origin, which does not become the field's ball.
    void ChangeBall(const engine::Template& ball);

private:
    void OnCreate() override;
    void OnEnable() override { ApplyGoalVariant(); }
    void OnStart() override;
    void OnDestroy() override;

    void OnPanelOpened(const std::string& contentType);
    void OnMatchStarted();
    void OnOverTime();
    void OnGoalScored();
    void OnMatchEnded();
    void OnContinueButtonClicked();

    void ApplyGoalVariant();
    void ResetFieldScale();
    void CreateBackWalls();
    engine::Routine ScaleDown(float duration, float target);
    /// The scale nearest to `wanted`, from the present one, at which none of the walls has come upon the ball or a
    /// footballer, standing, flying as a ragdoll or getting up. A wall that moved into a body would push it out on the
    /// wrong side, or leave it inside.
    float FreeScaleTowards(float wanted, const std::vector<engine::Ref<engine::Collider>>& walls) const;
    /// Returns whether the field was shrinking.
    bool StopScalingDown();

    void CreateTeam(const TeamData& team, Side side, bool hasPlayer);
    void Place(int index, Side side, const Formation& formation);

    int _id = 0;
    engine::Ref<engine::Object> _fieldMiddlePoint;
    engine::Ref<engine::Collider> _homeGoal;
    engine::Ref<engine::Collider> _awayGoal;
    engine::Ref<engine::Collider> _homeClothGoal;
    engine::Ref<engine::Collider> _awayClothGoal;
    engine::Ref<engine::Collider> _ground;
    engine::Ref<engine::Collider> _ballBoundaries;
    std::vector<PositionSets> _positionSets;
    std::vector<engine::Ref<engine::Renderer>> _homeTeamColors;
    std::vector<engine::Ref<engine::Renderer>> _awayTeamColors;
    engine::MaterialPtr _teamColorMaterial;
    engine::Ref<characters::AIBrain> _homeBoidsBrain;
    engine::Ref<characters::AIBrain> _awayBoidsBrain;
    engine::Ref<engine::Collider> _awayBox;
    engine::Ref<engine::Collider> _awaySide;
    engine::Ref<engine::Collider> _homeSide;
    engine::Ref<engine::Collider> _homeBox;

    engine::Ref<engine::Object> _homeGoalTransform;
    engine::Ref<engine::Object> _awayGoalTransform;
    /// Holds the walls on the goal lines.
    engine::Ref<engine::Object> _bounds;
    bool _scaleDown = false;
    int _teamSize = 0;
    Characters _players;
    engine::Ref<BallBehaviour> _ball;
    WallContacts _bodiesTouchingWalls;
    SpawnPoints _spawnPoints;
};

} // namespace quendrix::match
