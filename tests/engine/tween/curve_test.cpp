/*
 * Checks the easing functions at known points and the keyframe curves between, at and beyond their
 * keys. A helper builds most curves from keys, a wrap mode and an interpolation. Expected values
 * can be worked out by hand from the keys, with tolerances where floats are summed or blended.
 */
#include "engine/tween/curve.h"

#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace quendrix::engine {
namespace {

AnimationCurve CurveThrough(std::initializer_list<Keyframe> keys, Interpolation interpolation,
                            WrapMode wrap = WrapMode::Clamp) {
    AnimationCurve curve;
    for (const Keyframe& key : keys) {
        curve.AddKey(key);
    }
    curve.SetPreWrapMode(wrap);
    curve.SetPostWrapMode(wrap);
    // Comes last, when the keys and wrap modes that a smooth seam depends on are in place.
    curve.SetTangents(interpolation);
    return curve;
}

TEST(EaseTest, CurvesHaveTheirStandardValues) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25F},      {Ease::InQuad, 0.0625F},    {Ease::OutQuad, 0.4375F},
        {Ease::InOutQuad, 0.125F},  {Ease::InCubic, 0.015625F}, {Ease::OutCubic, 0.578125F},
        {Ease::OutExpo, 0.823223F}, {Ease::InBack, -0.064137F}, {Ease::OutBack, 0.817410F}};
    for (const auto& [ease, value] : atAQuarter) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Eased(ease, 0.25F), value, 1e-5);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6);
    }
    // With 15 flashes the value goes up and down in fifteenths: 1 after the first, 0 after the
    // second, and 1 at the end because 15 is odd.
    EXPECT_NEAR(Eased(Ease::Flash, 1.0F / 15, 15), 1, 1e-5);
    EXPECT_NEAR(Eased(Ease::Flash, 2.0F / 15, 15), 0, 1e-5);
    EXPECT_NEAR(Eased(Ease::Flash, 1, 15), 1, 1e-5);
}

TEST(AnimationCurveTest, KeepsOneKeyForEachTimeInOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(1), 0);
    EXPECT_TRUE(curve.AddKey({2, 10}));
    EXPECT_TRUE(curve.AddKey({0, 4}));
    EXPECT_FALSE(curve.AddKey({2, 99}));
    // Halfway between 4 and 10. The rejected key must not have replaced the 10.
    EXPECT_EQ(curve.Evaluate(1), 7);
}

TEST(AnimationCurveTest, WrapsOutsideItsKeys) {
    // Between the keys the value rises by 4 per unit of time. Looping takes 0.5 to 2.5, giving 6,
    // and 3.5 to 1.5, giving 2; ping-pong mirrors them to 1.5 and 2.5, so the results swap.
    const std::tuple<WrapMode, float, float> cases[] = {
        {WrapMode::Clamp, 0, 8}, {WrapMode::Loop, 6, 2}, {WrapMode::PingPong, 2, 6}};
    for (const auto& [wrap, before, after] : cases) {
        const AnimationCurve curve = CurveThrough({{1, 0}, {3, 8}}, Interpolation::Linear, wrap);
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5F), before);
        EXPECT_FLOAT_EQ(curve.Evaluate(3.5F), after);
    }
}

TEST(AnimationCurveTest, SmoothNeverOvershootsAndStepHolds) {
    // The steep rise to 9 followed by a nearly flat stretch is where a plain smooth curve would
    // swing past 10.
    const AnimationCurve smooth = CurveThrough({{0, 0}, {0.1F, 9}, {1, 10}, {2, 10}}, Interpolation::Smooth);
    for (int i = 1; i <= 200; ++i) {
        const float time = static_cast<float>(i) / 100;
        EXPECT_LE(smooth.Evaluate(time), 10.0001F);
        EXPECT_GE(smooth.Evaluate(time), smooth.Evaluate(time - 0.01F) - 1e-4F);
    }
    const AnimationCurve step = CurveThrough({{0, 3}, {1, 5}, {2, 7}}, Interpolation::Step);
    EXPECT_EQ(step.Evaluate(0.99F), 3);
    // A step takes its new value exactly at the key.
    EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, ASmoothLoopKeepsItsSpeedAcrossTheSeam) {
    const AnimationCurve wave = CurveThrough({{0, 0}, {1, 1}, {3, -1}, {4, 0}}, Interpolation::Smooth, WrapMode::Loop);
    // Across the seam the neighbours are (-1, -1) and (1, 1), a slope of 1, so 0.02 of time should
    // add 0.02.
    EXPECT_NEAR(wave.Evaluate(4.01F) - wave.Evaluate(3.99F), 0.02F, 1e-3);
}

} // namespace
} // namespace quendrix::engine
