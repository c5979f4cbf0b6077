/*
 * Renders trails offscreen and judges them by the colour of single pixels. The fixture registers
 * the components and puts a camera with a black background 20 units back, so a lit pixel belongs
 * to a trail. Each test moves an object over several frames to lay a path, captures into _picture
 * and samples it through Seen, which knows that capture and not the live scene.
 */
#include "match/trail/compute_trail.h"

#include "desktop/window/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "match/trail/compute_trail_indirect.h"
#include "support/engine_test.h"

namespace quendrix::match {
namespace {

using engine::Vec3;

/// Three trails, whose heads lie far to the left of its object, at it, and a little above it.
class ThreeTrails final : public ComputeTrailIndirectCulling {
    int TrailNumMax() const override { return 3; }

    bool UpdateInputBuffer() override {
        const Vec3 head = GetObject().Position();
        // The first head is 100 units to the left, out of view, so culling has a trail to drop
        // while the other two must stay.
        _inputBuffer->SetData(std::array{InputData{head + Vec3(-100, 0, 0)}, InputData{head, {1, 0, 0, 1}},
                                         InputData{head + Vec3(0, 3, 0), {0, 1, 0, 1}}});
        return true;
    }
};

class ComputeTrailTest : public support::EngineTest {
protected:
    ComputeTrailTest() {
        Types().Add<ComputeTrail, ThreeTrails>();
        Load("{position: [0, 0, -20], Camera: {background: black}}");
    }

    static Vec3 OnCircle(float degrees) { return engine::AngleAxis(degrees, engine::kForward) * Vec3(4, 0, 0); }

    /// As the last picture shows that point.
    Vec3 Seen(const Vec3& world) const {
        const Vec3 point = engine::Camera::Main()->WorldToScreenPoint(world);
        const engine::Color pixel =
            _picture.At(engine::FloorToInt(point.x), _picture.height - 1 - engine::FloorToInt(point.y));
        return {pixel.r, pixel.g, pixel.b};
    }

    desktop::Offscreen _offscreen;
    engine::Picture _picture;
};

TEST_F(ComputeTrailTest, ARibbonCurvesAlongThePathAndFadesWithAge) {
    engine::Object& mover =
        Load("{position: [4, 0, 0], ComputeTrail: {cs: compute_trail, life: 0.6, startWidth: 0.2, endWidth: 0.2}}");
    // Long frames, whose chords stray from the circle; and enough of them to go round the buffer of nodes.
    for (int degrees = 0; degrees <= 720; degrees += 36) {
        mover.SetPosition(OnCircle(static_cast<float>(degrees)));
        RunFrames(1, 0.085);
    }
    _picture = _offscreen.Capture();
    float brighter = 1.01F;
    for (float behind = 6; behind < 200; behind += 12) {
        // A straight chord over 36 degrees passes 4 * (1 - cos 18°), about 0.2, inside the circle.
        // That is more than half the ribbon's width, so points midway between nodes are lit only
        // if the ribbon curves.
        const float brightness = Seen(OnCircle(-behind)).r;
        EXPECT_GT(brightness, 0.1F) << behind;
        EXPECT_LT(brightness, brighter) << behind;
        EXPECT_EQ(Seen(OnCircle(-behind) * 1.1F).r + Seen(OnCircle(-behind) * 0.9F).r, 0) << behind;
        brighter = brightness;
    }
    // This point is 300 degrees behind the head. At 36 degrees in 0.085 s it is about 0.71 s old,
    // past the life of 0.6.
    EXPECT_EQ(Seen(OnCircle(60)).r, 0);

    RunFor(0.7);
    _picture = _offscreen.Capture();
    EXPECT_EQ(Seen(OnCircle(-6)).r, 0);
}

TEST_F(ComputeTrailTest, ManyTrailsAreDrawnInTheirColoursOnceTheCameraIsKnown) {
    for (const bool culling : {true, false}) {
        engine::Object& mover =
            Load(std::string("ThreeTrails: {cs: compute_trail_indirect, cullingCS: compute_trail_culling, ") +
                 (culling ? "}" : "cullingEnable: false}"));
        for (int x = -4; x <= 4; ++x) {
            mover.SetPosition({x, 0, 0});
            RunFrames(1, 0.02);
        }
        _picture = _offscreen.Capture();
        // With culling on, the first picture still lacks the trail, which shows up one frame
        // later; without it the trail is there at once.
        EXPECT_EQ(Seen({0, 0, 0}).r == 0, culling);

        RunFrames();
        _picture = _offscreen.Capture();
        EXPECT_LT(glm::distance(Seen({0, 0, 0}), Vec3(1, 0, 0)), 0.05F);
        EXPECT_LT(glm::distance(Seen({2, 3, 0}), Vec3(0, 1, 0)), 0.05F);
        EXPECT_EQ(Seen({0, 1.5F, 0}), Vec3(0));
        // Left alive, these trails would lie on the path of the next pass and be sampled in its
        // place.
        mover.Destroy();
    }
}

} // namespace
} // namespace quendrix::match
