/*
 * Plays short scenes of a real match, steered by a finger on the screen, and checks which sound
 * groups are heard, how often and where. A play either carries a position, compared with the ball,
 * a player or the crossbar, or has none, and that difference tells apart causes that share a
 * group.
 */
#include "characters/bots/staged_match.h"
#include "characters/player_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "support/sound_record.h"

namespace quendrix::audio {
namespace {

using characters::CharacterBehaviour;
using characters::CharacterStates;
using engine::Audio;
using engine::PlayResult;
using engine::Vec3;
using support::SoundRecord;

/// The human alone with the ball, or with one opponent, in a real match.
class MatchSounds : public characters::StagedMatch {
protected:
    // Begin comes first, since Human is looked up in the match that it sets up.
    void SetUp() override {
        Begin();
        BenchAllBut({&Human()});
        Put(Human(), {0, 0, -25}, engine::kForward);
    }

    static CharacterBehaviour& Human() { return Home(0); }

    // Returns copies of the plays so far, so it has to be called again after more frames have run.
    static std::vector<PlayResult> Of(const SoundRecord& record, const std::string& group) {
        std::vector<PlayResult> plays;
        std::ranges::copy_if(record.Plays(), std::back_inserter(plays),
                             [&](const PlayResult& play) { return play.group == group; });
        return plays;
    }
    // A play without a position is never near. The 2.5 units allow for the thing having moved
    // since the sound.
    static bool Near(const std::optional<Vec3>& position, const engine::Component& thing) {
        return position && glm::distance(*position, At(thing)) < 2.5F;
    }
};

TEST_F(MatchSounds, ACatchIsHeardAtTheBallAndTheDribbleWithoutAPlaceAndTheFrameRings) {
    const SoundRecord record;
    GiveBall(Human());
    const auto steals = Of(record, "BallSteal");
    ASSERT_EQ(steals.size(), 1U);
    EXPECT_TRUE(Near(steals[0].position, *Match().Ball()));
    EXPECT_FALSE(Of(record, "BallTap").empty());
    // Checked before the dribble starts, because that adds a tap without a position.
    EXPECT_TRUE(std::ranges::all_of(Of(record, "BallTap"), [](const PlayResult& play) {
        return play.position.has_value();
    })) << "the touch is at the ball";
    Hand().PressAt(engine::Screen::Size() / 2.0F);
    Hand().MoveBy(engine::Vec2(0, 100), 3);
    WaitFor(
        "the dribble", [] { return Human().State() == CharacterStates::Dribbling; }, 2);
    Hand().Release();
    const auto taps = Of(record, "BallTap");
    EXPECT_TRUE(std::ranges::any_of(taps, [](const PlayResult& play) { return !play.position; }))
        << "the start of a dribble has no place";

    // Straight at the middle of the far crossbar.
    const engine::Object& frame = *Match().AwayGoal()->GetObject().Parent()->Find("Frame");
    const Vec3 bar = frame.TransformPoint({0, 2.56F, 0});
    // Two units from the bar towards the middle of the pitch and slightly above it. For a bar at
    // (0, 2.56, 50) this is (0, 2.61, 48), and the velocity below becomes (0, 0, 20): level, and
    // at the bar in about a tenth of a second.
    const Vec3 inFront = bar - engine::Normalized(engine::WithY(bar, 0)) * 2.0F + Vec3(0, 0.05F, 0);
    HangBall(inFront);
    Match().LockBall(false);
    Match().Ball()->GetComponent<engine::Rigidbody>()->SetVelocity(engine::WithY(bar - inFront, 0) * 10.0F);
    RunFor(1);
    const auto rings = Of(record, "Crossbar");
    ASSERT_EQ(rings.size(), 1U);
    EXPECT_LT(glm::distance(*rings[0].position, bar), 1.5F);
}

TEST_F(MatchSounds, AChargedRunIntoAnOpponentBurstsRagesAndFellsIt) {
    CharacterBehaviour& bot = Away(0);
    // SetUp benched this opponent; it now stands 15 units ahead of the human, facing him.
    Put(bot, {0, 0, -10}, -engine::kForward);
    const SoundRecord record;

    Hand().PressAt(engine::Screen::Size() / 2.0F);
    Hand().MoveBy(engine::Vec2(0, 100), 3);
    // The finger stays down, so the run goes on until the two meet.
    WaitFor(
        "the tackle", [&] { return bot.State() == CharacterStates::Tackled; }, 3);
    // One group serves two moments: the full charge has no position, the tackle has the
    // opponent's.
    const auto bursts = Of(record, "Acceleration_1");
    EXPECT_TRUE(std::ranges::any_of(bursts, [](const PlayResult& play) { return !play.position; }))
        << "the full charge, while running";
    EXPECT_TRUE(std::ranges::any_of(bursts, [&](const PlayResult& play) { return Near(play.position, bot); }))
        << "the opponent is tackled";
    EXPECT_TRUE(Audio::IsPlaying("Acceleration_2_Loop")) << "fury";
    Hand().Release();
    // Checked with no frame in between: letting go must end the loop at once.
    EXPECT_FALSE(Audio::IsPlaying("Acceleration_2_Loop"));

    // The impact comes later than the tackled state, so the record is read afresh until it
    // appears.
    WaitFor(
        "the fall", [&] { return !Of(record, "PlayerFallingImpact").empty(); }, 3);
    EXPECT_TRUE(Near(Of(record, "PlayerFallingImpact")[0].position, bot));
}

} // namespace
} // namespace quendrix::audio
