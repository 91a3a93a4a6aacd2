/*
 * Pins down the conventions and edge cases of the vector and quaternion maths: angles are in
 * degrees, a positive turn about up takes forward towards right, and zero-length input gives zero
 * or identity. Rounded results are compared within a tolerance, while exact comparison is kept
 * mostly for special cases that must return a fixed value.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using engine::Quat;
using engine::Vec3;
using engine::Mathf::Repeat360;

namespace {
// The tolerance is absolute and applies to each component. A NaN component fails, as it is never
// within tolerance.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Vec3, NormalisingATinyVectorGivesZeroNotNaN) {
    ExpectNear(Vec3(1e-6f, 0, 0).normalized(), Vec3::zero());
    ExpectNear(Vec3(0, 3, 4).normalized(), Vec3(0, 0.6f, 0.8f));
}

TEST(Vec3, AngleIsZeroWhenEitherVectorIsZeroAndInDegreesOtherwise) {
    EXPECT_EQ(Vec3::Angle(Vec3::zero(), Vec3::forward()), 0.0f);
    EXPECT_EQ(Vec3::Angle(Vec3::forward(), Vec3::zero()), 0.0f);
    EXPECT_NEAR(Vec3::Angle(Vec3::forward(), Vec3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec3::Angle(Vec3::forward(), Vec3::back()), 180.0f, 1e-3f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward(), Vec3::right(), Vec3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward(), Vec3::left(), Vec3::up()), -90.0f, 1e-4f);
}

TEST(Vec3, ProjectionDistanceAndRotationAboutY) {
    // The length of the target does not matter: the dot product 10 over the squared length 4 is
    // 2.5, and 2.5 x (0, 0, 2) is (0, 0, 5).
    ExpectNear(Vec3::Project(Vec3(3, 4, 5), Vec3(0, 0, 2)), Vec3(0, 0, 5));
    ExpectNear(Vec3::Project(Vec3(3, 4, 5), Vec3::zero()), Vec3::zero());
    EXPECT_FLOAT_EQ(Vec3::Distance(Vec3(1, 0, 0), Vec3(4, 4, 0)), 5.0f);
    // Positive degrees turn forward towards right, as a footballer turning clockwise.
    ExpectNear(Vec3::RotateAboutY(Vec3::forward(), 90.0f), Vec3::right());
    // The turn back takes x = 1 to z = 1 and leaves the height of 2 untouched.
    ExpectNear(Vec3::RotateAboutY(Vec3(1, 2, 0), -90.0f), Vec3(0, 2, 1));
}

TEST(Quat, LookRotationTurnsForwardOntoTheDirection) {
    for (Vec3 dir : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(1, 0, 1), Vec3(-3, 1, 2)}) {
        Quat q = Quat::LookRotation(dir);
        ExpectNear(q * Vec3::forward(), dir.normalized());
        // Looking the right way is not enough, the result must also stay upright. None of these
        // directions is vertical, where up would end with y = 0.
        EXPECT_GT((q * Vec3::up()).y, 0.0f);
    }
    EXPECT_EQ(Quat::LookRotation(Vec3::zero()), Quat::identity());
}

TEST(Quat, AngleIsZeroForNearlyEqualRotations) {
    Quat a = Quat::Euler(0, 30, 0);
    EXPECT_EQ(Quat::Angle(a, a), 0.0f);
    // A difference of 0.0001 degrees must come out as exactly 0, not merely as something small.
    EXPECT_EQ(Quat::Angle(a, Quat::Euler(0, 30.0001f, 0)), 0.0f);
    EXPECT_NEAR(Quat::Angle(a, Quat::Euler(0, 120, 0)), 90.0f, 1e-3f);
}

TEST(Quat, EulerAnglesRoundTripAndAreNormalisedTo0To360) {
    struct Case {
        Vec3 in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 90, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 200, 5}, {350, 200, 5}},
    };
    for (const Case& c : cases) {
        Vec3 e = Quat::Euler(c.in).eulerAngles();
        ExpectNear(e, c.out, 1e-2f);
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            // The range is half open: a full turn reads as 0, and -10 degrees as 350.
            EXPECT_LT(v, 360.0f);
        }
    }
    EXPECT_FLOAT_EQ(Repeat360(-360.0f), 0.0f);
    EXPECT_FLOAT_EQ(Repeat360(725.0f), 5.0f);
}

TEST(Quat, SlerpAndLerpGoHalfWay) {
    Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 90, 0);
    ExpectNear(Quat::Slerp(a, b, 0.5f) * Vec3::forward(), Vec3::RotateAboutY(Vec3::forward(), 45));
    // Half way between two rotations a normalised Lerp agrees with Slerp by symmetry. At other
    // fractions the two may differ.
    ExpectNear(Quat::Lerp(a, b, 0.5f) * Vec3::forward(), Vec3::RotateAboutY(Vec3::forward(), 45));
    ExpectNear(Quat::Slerp(a, b, 2.0f) * Vec3::forward(), Vec3::right());  // clamped
}
