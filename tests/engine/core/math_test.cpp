/*
 * Pins down the conventions of the math helpers: turning direction, angle ranges, behaviour at the
 * poles and rounding.
 */
#include "engine/core/math.h"

#include <limits>

#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

TEST(MathTest, APositiveYawTurnsForwardToTheRight) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
    // Looking left comes out as a yaw of 270, not -90.
    EXPECT_NEAR(EulerAngles(LookRotation({-1, 0, 0})).y, 270, 1e-3);
}

TEST(MathTest, EulerAnglesAndLookRotationsSurviveThePoles) {
    for (const Vec3& angles : {Vec3(10, 200, 340), Vec3(300, 5, 45), Vec3(90, 30, 10), Vec3(-90, 30, 10)}) {
        const Quat rotation = Euler(angles);
        // At a pitch of 90 or -90, different angles describe the same rotation, so the rotations
        // are compared rather than the angles.
        EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.1);
        // A look rotation knows nothing of roll, so only the forward direction can be compared.
        EXPECT_LT(glm::distance(LookRotation(rotation * kForward) * kForward, rotation * kForward), 1e-3);
    }
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
}

TEST(MathTest, RoundingGoesToEvenAndNeverOverflows) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    // A plain cast would be undefined for this value and for NaN.
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

} // namespace
} // namespace quendrix::engine
