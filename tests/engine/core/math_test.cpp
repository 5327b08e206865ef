/*
 * Fixes the conventions of the maths helpers: how Euler angles in degrees turn the axes, how
 * angles wrap, how one direction is turned towards another, and how seeded random numbers repeat.
 * Rotations are judged by where they send the axes, since different angles can describe the same
 * rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/random.h"

using namespace engine;

namespace {

void expectVec(vec3 a, vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct EulerCase {
  vec3 euler;
  vec3 forward;  // where the rotated forward axis points
};

class EulerConvention : public ::testing::TestWithParam<EulerCase> {};

// Positive pitch looks down, positive yaw turns clockwise seen from above (towards +x).
TEST_P(EulerConvention, RotatesForwardAsTheGameExpects) {
  const auto& c = GetParam();
  expectVec(quatFromEuler(c.euler) * kForward, c.forward);
}

// The last row settles the order of rotation. Pitch comes first and tips forward down by 45
// degrees, then yaw swings it to +x; the other way round the result would stay at (1, 0, 0).
INSTANTIATE_TEST_SUITE_P(Table, EulerConvention,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}}, EulerCase{{0, 90, 0}, {1, 0, 0}},
                                           EulerCase{{0, -90, 0}, {-1, 0, 0}}, EulerCase{{90, 0, 0}, {0, -1, 0}},
                                           EulerCase{{-90, 0, 0}, {0, 1, 0}}, EulerCase{{0, 180, 0}, {0, 0, -1}},
                                           EulerCase{{45, 90, 0}, {0.70711f, -0.70711f, 0}}));

TEST(Euler, RoundTripsThroughQuaternionsInZeroTo360) {
  for (vec3 e : {vec3(10, 20, 30), vec3(350, 270, 5), vec3(80, 0, 0), vec3(300, 45, 0)}) {
    vec3 back = eulerFromQuat(quatFromEuler(e));
    // Forward and up together fix an orientation, so matching both is enough.
    expectVec(quatFromEuler(back) * kForward, quatFromEuler(e) * kForward);
    expectVec(quatFromEuler(back) * kUp, quatFromEuler(e) * kUp);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  // Wrapping adds or takes a full turn: 350 - 360 = -10 and -190 + 360 = 170.
  EXPECT_FLOAT_EQ(wrapAngle(350), -10);
  EXPECT_FLOAT_EQ(wrapAngle(-190), 170);
}

TEST(VectorHelpers, RotateTowardsKeepsLengthAndLimitsTheAngle) {
  vec3 from{2, 0, 0}, to{0, 0, 5};
  vec3 step = rotateTowards(from, to, glm::radians(30.0f));
  EXPECT_NEAR(glm::length(step), 2.0f, 1e-5);
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(glm::normalize(step), kRight))), 30.0f, 1e-3);
  // A limit of 10 radians exceeds the 90 degrees between the two, so the turn stops at the target
  // direction. The length stays that of the start vector, 2 and not 5.
  expectVec(rotateTowards(from, to, 10.0f), {0, 0, 2});
  expectVec(lookRotation({0, 0, -1}) * kForward, {0, 0, -1});
}

TEST(Random, SameSeedSameSequenceAndInclusiveRanges) {
  Random a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int x = a.range(1, 3);
    // Both generators must draw in step; an extra draw from one would shift its sequence against
    // the other.
    ASSERT_EQ(x, b.range(1, 3));
    ASSERT_GE(x, 1);
    ASSERT_LE(x, 3);
    sawLow |= x == 1;
    sawHigh |= x == 3;
    float f = a.value();
    ASSERT_EQ(f, b.value());
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh) << "both ends of 1..3 occur";
  EXPECT_NE(Random(1).next(), Random(2).next());
}

}  // namespace
