/*
 * Plays staged matches through the human's finger and through direct calls on the characters, and
 * checks what follows for movement, charging, kicks, falls, celebrations and swapped bodies. The
 * fixture benches all but the human and hangs the ball out of reach, so a test brings in just the
 * opponents and the ball it needs. Input and forces take effect over simulated time, which is why
 * the checks sit between waits, and values that a release or a fall would change are read
 * beforehand.
 */
#include "characters/body/animation_behaviour.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/body/ragdoll_helper.h"
#include "characters/bots/staged_match.h"
#include "characters/indicator/player_bottom_view.h"
#include "characters/player_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progression/customization/customization_controller.h"

namespace quendrix::characters {
namespace {

using engine::Time;
using engine::Vec3;
using testing::ElementsAre;

/// The human alone in its own half, facing up the pitch.
class CharacterTest : public StagedMatch {
protected:
    void SetUp() override {
        Begin();
        BenchAllBut({&Human()});
        HangBall({0, 10, 0});
        Put(Human(), {0, 0, -25}, engine::kForward);
    }

    static CharacterBehaviour& Human() { return Home(0); }
    static engine::Animator& AnimatorOf(const CharacterBehaviour& character) {
        return character.Animation()->RagdollHelper().Animator();
    }
    static PlayerBottomView& Indicator() { return *Human().GetObject().GetComponentInChildren<PlayerBottomView>(); }

    // Leaves the finger down, so the character keeps running and charging until the test releases
    // it.
    void Drag(const engine::Vec2& direction) {
        Hand().PressAt(engine::Screen::Size() / 2.0F);
        Hand().MoveBy(direction * 100.0F, 3);
    }

    void WaitForState(const CharacterBehaviour& character, CharacterStates state, double maxSeconds) {
        WaitFor(
            engine::EnumName(state), [&] { return character.State() == state; }, maxSeconds);
    }

    // Produces a fall without a collision: the force and the side it came from are handed over,
    // then the tackle is handled in the same call.
    static void KnockDown(CharacterBehaviour& character, const Vec3& force, bool behind) {
        character.ApplyTackleForce(force, behind);
        character.HandleTackle(false);
    }
};

TEST_F(CharacterTest, ADragRunsSteersAndChargesIntoABoost) {
    std::vector<bool> charged;
    Match().PlayerController().FullyCharged().Subscribe(this, [&](bool full) { charged.push_back(full); });
    EXPECT_FALSE(Indicator().DirectionArrow()->GetObject().IsActiveSelf());

    Drag({1, 0});
    RunFor(0.6);
    EXPECT_EQ(Human().State(), CharacterStates::Running);
    EXPECT_GT(Human().GetObject().Forward().x, 0.99F);
    EXPECT_EQ(Human().BoostLevel(), 0);
    const float baseSpeed = Human().Speed();
    EXPECT_FLOAT_EQ(baseSpeed, Human().TopSpeed());
    EXPECT_EQ(Indicator().FillBarImage().FillAmount(), Human().ChargeAmount());
    EXPECT_FALSE(Indicator().FullBar());
    // The arrow's offset from the character has to point along the drag, whatever its length.
    const Vec3 arrow = At(*Indicator().DirectionArrow()) - At(Human());
    EXPECT_GT(engine::Normalized(arrow).x, 0.99F);

    // With the first 0.6 seconds this makes 1.2 seconds of dragging, which crosses the full
    // charge: the boost goes from 0 to 1.
    RunFor(0.6);
    EXPECT_EQ(Human().BoostLevel(), 1);
    EXPECT_GT(Human().Speed(), baseSpeed);
    EXPECT_TRUE(Indicator().FullBar());
    Hand().Release();
    // One true as the charge fills and one false at the release; a repeat while the finger rests
    // would add an entry and fail.
    EXPECT_THAT(charged, ElementsAre(true, false));
}

TEST_F(CharacterTest, AnEarlyReleaseBrakesAndAChargedOneSlides) {
    Drag({0, 1});
    RunFor(0.1);
    Hand().Release();
    // The release empties the charge at once, but the character is still running while it brakes.
    EXPECT_EQ(Human().State(), CharacterStates::Running);
    EXPECT_EQ(Human().ChargeAmount(), 0);
    WaitForState(Human(), CharacterStates::Idle, 0.3);

    Drag({0, 1});
    RunFor(1);
    // Has to be read before the release, which turns the run into a slide with a priority of its
    // own.
    const float runningPriority = Human().TacklePriority();
    Hand().Release();
    const Vec3 from = At(Human());
    EXPECT_EQ(Human().State(), CharacterStates::Sliding);
    EXPECT_GT(Human().TacklePriority(), runningPriority + 10000);

    // A new drag waits for the slide to end, and then takes over by itself.
    Drag({1, 0});
    RunFor(0.8);
    EXPECT_EQ(Human().State(), CharacterStates::Sliding);
    EXPECT_GT(At(Human()).z - from.z, 5);
    // The sideways drag made during the slide must not bend its path.
    EXPECT_NEAR(At(Human()).x, from.x, 0.1F);
    WaitForState(Human(), CharacterStates::Running, 0.3);
    RunFor(0.2);
    EXPECT_FALSE(Human().IsInSlideTackle());
    EXPECT_EQ(AnimatorOf(Human()).CurrentState(), "Move");
}

TEST_F(CharacterTest, AReleaseWithTheBallKicksItOnceAtTheStrikeAndAsHardAsTheCharge) {
    std::vector<double> kicks;
    CharacterBehaviour::HitTheBall().Subscribe(this, [&] { kicks.push_back(Time::Now()); });
    // Takes one shot after the given seconds of charging and returns the ball's speed up the
    // pitch, leaving the character ready for the next shot.
    const auto shootAfter = [&](double seconds) {
        Put(Human(), {0, 0, -25}, engine::kForward);
        GiveBall(Human());
        Drag({0, 1});
        RunFor(seconds);
        EXPECT_EQ(Human().State(), CharacterStates::Dribbling);
        EXPECT_EQ(Human().BoostLevel(), 0);
        // Forgets anything published before the release, so the list holds the kicks of this shot
        // alone.
        kicks.clear();
        Hand().Release();
        const double released = Time::Now();
        // Long enough for a kick due 0.2 seconds after the release, give or take 0.04, and short
        // enough to find the character not yet ready to shoot again.
        RunFor(0.27);
        EXPECT_THAT(kicks, ElementsAre(testing::DoubleNear(released + 0.2, 0.04)));
        EXPECT_FALSE(Human().HasBall());
        EXPECT_FALSE(Human().ShootReady());
        EXPECT_EQ(Match().Ball()->LastShoot(), &Human());
        const Vec3 velocity = Match().Ball()->Rigidbody().Velocity();
        // Taking the ball away leaves the character free to recover; after another half second it
        // can shoot again.
        HangBall({0, 10, 0});
        RunFor(0.5);
        EXPECT_TRUE(Human().ShootReady());
        return velocity.z;
    };

    const float weak = shootAfter(0.3);
    EXPECT_GT(weak, 5);
    EXPECT_GT(shootAfter(1.2), weak * 1.5F);
}

TEST_F(CharacterTest, RunningChargedIntoAnOpponentBringsFuryAndSendsItFlying) {
    bool fury = false;
    Match().PlayerController().FuryModeActivated().Subscribe(this, [&](bool on) { fury = on; });
    CharacterBehaviour& bot = Away(0);
    RagdollHelper& ragdoll = bot.Animation()->RagdollHelper();
    const engine::Object& hips = *ragdoll.GetBoneTransform(engine::HumanBone::Hips);
    int falls = 0;
    bot.Falled().Subscribe(this, [&] { ++falls; });
    // The team-mate stands at z -14, on the way from -25 to the bot at -10. Without a collider and
    // kinematic it neither blocks the run nor is pushed aside, so the human passing -13 shows that
    // it was not tackled.
    Put(Home(1), {0, 0, -14}, engine::kRight);
    Put(bot, {0, 0, -10}, -engine::kForward);
    Home(1).CharacterCollider().SetEnabled(false);
    Home(1).Rigidbody().SetKinematic(true);

    Drag({0, 1});
    WaitForState(bot, CharacterStates::Tackled, 3);
    EXPECT_GT(At(Human()).z, -13) << "a team-mate is no target";
    EXPECT_EQ(Human().BoostLevel(), 2);
    EXPECT_TRUE(fury);
    Hand().Release();
    EXPECT_FALSE(fury);

    float highest = 0;
    Vec3 lying(0);
    WaitFor(
        "the get-up",
        [&] {
            // The wait's condition also samples the flight, since the peak and the resting place
            // can't be read afterwards. While the animator is off the hips' position is recorded;
            // once the animator is back the last one is kept, which is where the body lay.
            highest = std::max(highest, hips.Position().y);
            lying = AnimatorOf(bot).IsEnabled() ? lying : hips.Position();
            return bot.State() != CharacterStates::Tackled;
        },
        6);
    EXPECT_GT(highest, 3);
    EXPECT_EQ(falls, 1);
    EXPECT_GT(lying.z, -8);
    // The character itself must have moved to where its hips lay, at ground level, and the body
    // must sit on it without an offset. Otherwise the bot would jump on getting up.
    EXPECT_LT(glm::distance(At(bot), engine::WithY(lying, 0)), 0.1F);
    EXPECT_EQ(bot.Body()->GetObject().LocalPosition(), Vec3(0));
    EXPECT_FALSE(ragdoll.RagdollEnabled());
    EXPECT_FALSE(bot.Invulnerable());
}

TEST_F(CharacterTest, TheHumanFallsWithoutARagdollLosesTheBallAndRunsOnUnderAHeldFinger) {
    Drag({0, 1});
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind);
        GiveBall(Human());
        // Starts a shot that the knock-down on the next line interrupts; it must not resume after
        // the get-up.
        Human().Shoot();
        KnockDown(Human(), {0, 0, behind ? 10 : -10}, behind);
        EXPECT_FALSE(Human().HasBall());
        HangBall({0, 10, 0});
        RunFor(0.45);
        const RagdollHelper& ragdoll = Human().Animation()->RagdollHelper();
        EXPECT_FALSE(ragdoll.RagdollEnabled());
        // The hips' forward axis tells how the character lies: pointing up after a push from the
        // front, down after one from behind.
        const float facingUp = ragdoll.GetBoneTransform(engine::HumanBone::Hips)->Forward().y;
        EXPECT_GT(behind ? -facingUp : facingUp, 0.8F);

        // The finger has been down since before the loop, so the character must go back to running
        // without a new drag.
        WaitForState(Human(), CharacterStates::Running, 0.2);
        EXPECT_TRUE(Human().Invulnerable());
        RunFor(0.3);
        EXPECT_EQ(AnimatorOf(Human()).CurrentState(), "Move") << "the shot that was cut short is forgotten";
        // Together with the 0.3 seconds above, 0.8 seconds after the get-up the protection has to
        // be over.
        RunFor(0.5);
        EXPECT_FALSE(Human().Invulnerable());
    }
}

TEST_F(CharacterTest, AResetInMidFlightLeavesAWholeSolidCharacterOnItsSpot) {
    CharacterBehaviour& bot = Away(0);
    KnockDown(bot, {10, 5, 0}, false);
    RunFor(0.5);
    // The reset comes while the bot is still a ragdoll in the air, so it has to end the fall
    // itself and not wait for the get-up.
    bot.ResetToPosition({3, 0, 4}, engine::kRight);
    RunFor(0.1);

    const RagdollHelper& ragdoll = bot.Animation()->RagdollHelper();
    EXPECT_FALSE(ragdoll.RagdollEnabled());
    EXPECT_EQ(AnimatorOf(bot).CurrentState(), "Move");
    // The hips belong about 0.8 above the spot; bones left where the ragdoll flew would be far off
    // even though the character's own position is right.
    EXPECT_LT(glm::distance(ragdoll.GetBoneTransform(engine::HumanBone::Hips)->Position(), Vec3(3, 0.8F, 4)), 0.3F);
    EXPECT_EQ(bot.GetObject().Layer(), engine::Layers::Index("Player"));
}

TEST_F(CharacterTest, AfterItsTeamScoresAReleaseIsAKneeSlide) {
    Score(match::Side::Home);
    EXPECT_TRUE(Human().Happy());
    EXPECT_TRUE(Away(0).Sad());
    Drag({0, 1});
    RunFor(0.6);
    EXPECT_FALSE(Indicator().DirectionArrow()->GetObject().IsActiveSelf());
    Hand().Release();
    RunFor(0.1);
    EXPECT_EQ(Human().State(), CharacterStates::Sliding);
    // The celebration shares the Sliding state with the tackle, so the state alone does not tell
    // whether a slide can bring somebody down.
    EXPECT_FALSE(Human().IsInSlideTackle());
    EXPECT_EQ(AnimatorOf(Human()).GetFloat("SlideAmount"), 1);
}

TEST_F(CharacterTest, ANewBodyTakesOverFromTheOldOne) {
    const engine::Template body = Human().Team().PlayerBodyTemplate;
    const PlayerBodyBehaviour* old = Human().Body();
    // The pool hands out what has been in it the longest.
    Home(1).DeleteBody();
    Human().SetBody(body);
    // With the same body back, both checks below would read one animator and prove nothing, so the
    // test stops here.
    ASSERT_NE(Human().Body(), old);
    Human().Shoot();
    EXPECT_EQ(AnimatorOf(Human()).GetInt("Shot"), 1);
    EXPECT_EQ(old->GetComponent<engine::Animator>()->GetInt("Shot"), 0);
}

TEST_F(CharacterTest, ASetsEffectsReplaceTheStandardOnesAndHideWhileItsWearerIsARagdoll) {
    constexpr int kPackJersey = 200;
    PlayerBodyBehaviour& body = *Away(0).Body();
    const engine::Object& standard = *body.GetObject().Find("./StandardEffects");
    const auto* uniform =
        progression::CustomizationController::Instance()->GetCustomizationItem<progression::UniformItemData>(
            kPackJersey);
    body.AssignSet({.SetName = "Pack", .Uniform = uniform});
    ASSERT_NE(body.UniformEffects(), nullptr);
    EXPECT_FALSE(standard.IsActiveSelf());

    // Another character's fall comes first, to show that the effects follow their own wearer.
    KnockDown(Away(1), {0, 5, 0}, false);
    EXPECT_TRUE(body.UniformEffects()->IsActiveSelf());
    KnockDown(Away(0), {0, 5, 0}, false);
    EXPECT_FALSE(body.UniformEffects()->IsActiveSelf());
    WaitFor(
        "the get-up", [&] { return Away(0).State() != CharacterStates::Tackled; }, 6);
    EXPECT_TRUE(body.UniformEffects()->IsActiveSelf());

    // A blank set name counts as no set even with the same uniform, so the standard effects
    // return.
    body.AssignSet({.SetName = " ", .Uniform = uniform});
    EXPECT_EQ(body.UniformEffects(), nullptr);
    EXPECT_TRUE(standard.IsActiveSelf());
}

class ElevatedShotTest : public CharacterTest {
protected:
    // The setting is made in the constructor because googletest runs it before SetUp, which
    // launches the game.
    ElevatedShotTest() { Setting("speedBasedElevationEnabled", true); }
};

TEST_F(ElevatedShotTest, TheBallRisesWithThePowerOfTheShot) {
    for (const float charge : {0.0F, 1.0F}) {
        GiveBall(Human());
        RunFor(1);
        Human().SetChargeAmount(charge);
        Human().Shoot();
        WaitFor(
            "the kick", [&] { return !Human().HasBall(); }, 0.3);
        RunFrames(1, Time::kFixedStep);
        // A power of 95 x 0.8 x 0.8 sends a mass of 2 off at 30.4, and lifts it by a sixteenth of that.
        const Vec3 velocity = Match().Ball()->Rigidbody().Velocity();
        EXPECT_NEAR(velocity.z, 30.4F * charge, 1);
        // The lift is a height h, and sqrt(2gh) is the speed that reaches it: 30.4 / 16 = 1.9
        // under a gravity of 20 gives about 8.7. At charge 0 both speeds are 0.
        EXPECT_NEAR(velocity.y, std::sqrt(2 * 20 * 1.9F) * charge, 1);
        HangBall({0, 10, 0});
        RunFor(0.5);
    }
}

} // namespace
} // namespace quendrix::characters
