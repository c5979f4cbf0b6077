/*
 * Checks particles and trails by running frames and looking at particle counts, at whether a
 * system still plays, and at the extent of the mesh that a collected frame would draw. The fixture
 * places a camera 60 units back so that there is a view to collect.
 */
#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/frame.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

class EffectsTest : public support::EngineTest {
protected:
    EffectsTest() { Load("{position: [0, 0, -60], components: {Camera: {}}}"); }

    ParticleSystem& Particles(const std::string& fields) {
        return *Load("components: {ParticleSystem: {" + fields + "}}").GetComponent<ParticleSystem>();
    }
    // Looks at the first blended item of the first view, so a test should have one effect in
    // sight; with none, at() throws.
    static Bounds Drawn() { return Frame::Collect().views.at(0).blended.at(0).mesh->Shape().Extent(); }
};

TEST_F(EffectsTest, ParticlesLeaveTheChanceOfPlayAlone) {
    // A copy of the shared source as it stands now. If the effects drew even one number from the
    // shared source, the two would differ at the end.
    RandomSource untouched = Random();
    const ParticleSystem& sparks = Particles("burst: 20");
    RunFrames(3);
    Frame::Collect();
    EXPECT_EQ(sparks.ParticleCount(), 20);
    EXPECT_EQ(Random().NextBits(), untouched.NextBits());
}

TEST_F(EffectsTest, PlayAndStopReachChildrenAndStoppedParticlesLiveOn) {
    ParticleSystem& parent = Particles("playOnEnable: false, burst: 3");
    ParticleSystem& child = Particles("playOnEnable: false, loop: true, perSecond: 20, lifetime: 0.5");
    child.GetObject().SetParent(&parent.GetObject());
    RunFrames(5);
    EXPECT_FALSE(child.IsPlaying());

    parent.Play();
    RunFrames();
    parent.Play();
    RunFrames();
    EXPECT_EQ(parent.ParticleCount(), 6);
    RunFor(3);
    // In a steady state 20 a second, each living 0.5 seconds, make 10.
    EXPECT_NEAR(child.ParticleCount(), 10, 1);

    parent.Stop();
    RunFor(0.2);
    // Nothing new is born, but a system counts as playing while particles live. After 0.2 seconds
    // some of the child's remain, and after 0.6 its lifetime of 0.5 is over.
    EXPECT_TRUE(child.IsPlaying());
    RunFor(0.4);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(EffectsTest, ParticlesFlyUnderGravityAndStayBehindTheirObject) {
    ParticleSystem& sparks = Particles("burst: 1, spread: 0, speed: 4, gravity: 10, lifetime: 2");
    RunFrames();
    sparks.GetObject().SetPosition({3, 0, 0});
    RunFrames(60);
    // After 60 frames, one second, the particle is 4 along z and has fallen 10 / 2 = 5. Its x is
    // still 0 although the object went to 3.
    EXPECT_LT(glm::distance(Drawn().Center(), Vec3(0, -5, 4)), 0.05F);
}

TEST_F(EffectsTest, ATrailCoversTheLastMomentsAndIsClearedBySwitchingOff) {
    Object& ball = Load("components: {TrailRenderer: {seconds: 0.5, widths: [1]}}");
    for (int frame = 0; frame < 60; ++frame) {
        ball.SetPosition(ball.Position() + kUp * 0.2F);
        RunFrames();
    }
    EXPECT_NEAR(Drawn().max.y, 12, 0.01F);
    // The ball rose 60 * 0.2 = 12, and the last 0.5 seconds are 30 frames or 6 units, so the tail
    // is at 6.
    EXPECT_NEAR(Drawn().min.y, 6, 0.3F);
    EXPECT_NEAR(Drawn().Size().x, 1, 0.01F);

    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_TRUE(Frame::Collect().views.at(0).blended.empty());
}

} // namespace
} // namespace quendrix::engine
