// Patrol, the give-up count and the noise markers.
#include <gtest/gtest.h>

#include "tests/game/pursuer/morga_rig.h"

namespace {

using morga_testing::MorgaRig;

TEST(MorgaPatrol, WalksToTheWaypointWaitsTenSecondsThenPicksAnother) {
  MorgaRig rig;
  rig.setTarget("Nav2");
  rig.run(0.5);
  EXPECT_TRUE(rig.moving());
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 1.2f);
  EXPECT_EQ(rig.lastClip(), "Walk");
  EXPECT_FLOAT_EQ(rig.clips->speed("Walk"), 0.9f);

  // Arrival counts within 5 of the waypoint (x = 15): about 10 m at 1.2 m/s.
  const double arrived = rig.runUntil([&] { return rig.ai->waypointStop; }, 15);
  ASSERT_GT(arrived, 0);
  EXPECT_LT(rig.ai->distanceWaypoint, 5.0f);
  EXPECT_GT(rig.ai->distanceWaypoint, 4.9f);

  rig.run(9.8);
  EXPECT_TRUE(rig.ai->waypointStop) << rig.ai->situationLine();
  EXPECT_TRUE(rig.targetIs("Nav2"));
  const double waited = rig.runUntil([&] { return !rig.ai->waypointStop; }, 1);
  ASSERT_GT(waited, 0);
  EXPECT_NEAR(9.8 + waited, 10.0, 0.05);
  // The new waypoint is the one the draw names, or Nav1 for a waypoint this corridor lacks.
  rig.run(0.1);
  EXPECT_TRUE(rig.targetIsWaypoint());
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 1.2f);
}

// Her upright posture is kept every step; it must not take her agent's turn away, or she walks
// sideways and her door ray, which looks where she faces, misses the doors she walks into.
TEST(MorgaPatrol, SheTurnsToFaceTheWaySheWalks) {
  MorgaRig rig;
  rig.morga->transform().setRotation(engine::quatFromEuler({0, -90, 0}));  // facing away from Nav2
  rig.setTarget("Nav2");
  rig.run(2.0);
  ASSERT_TRUE(rig.moving());
  const engine::vec3 heading = glm::normalize(rig.agent->velocity());
  EXPECT_GT(glm::dot(rig.morga->transform().forward(), heading), 0.95f)
      << "she faces (" << rig.morga->transform().forward().x << ", " << rig.morga->transform().forward().z << ")";
}

struct GiveUpRow {
  const char* target;
  bool givesUp;
};
class MorgaGiveUp : public ::testing::TestWithParam<GiveUpRow> {};

// A target she never reaches is dropped after 80 s, unless she is heading for the player.
TEST_P(MorgaGiveUp, EightySecondsWithoutArrivingBringANewWaypoint) {
  MorgaRig rig(morga_testing::RigOptions{.playerAt = {100, 0, 0}});
  rig.point("Far", {100, 0, 0});  // both beyond the corridor's end
  rig.setTarget(GetParam().target);
  rig.ai->morgaHearObject = true;
  rig.ai->resetSafeTimer = true;  // a noise that already had its count reset
  rig.run(79.5);
  EXPECT_TRUE(rig.targetIs(GetParam().target)) << rig.ai->situationLine();
  rig.run(0.6);
  EXPECT_EQ(rig.targetIsWaypoint(), GetParam().givesUp) << rig.ai->situationLine();
  EXPECT_EQ(rig.ai->morgaHearObject, !GetParam().givesUp);
  EXPECT_LT(rig.ai->safeTimer, 1.0f);
}
INSTANTIATE_TEST_SUITE_P(Targets, MorgaGiveUp, ::testing::Values(GiveUpRow{"Far", true}, GiveUpRow{"Player", false}),
                         [](const auto& info) { return std::string(info.param.target); });

TEST(MorgaNoise, ANoiseCallsHerAtChaseSpeedAndArrivingStartsASearch) {
  MorgaRig rig;
  rig.setTarget("Nav1");
  rig.marker("TempNavObjects(Clone)", {10, 0, 0});
  rig.ai->morgaHearObject = true;
  rig.run(0.1);
  EXPECT_TRUE(rig.targetIs("TempNavObjects(Clone)"));
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 4.3f);
  EXPECT_FLOAT_EQ(rig.clips->speed("Walk"), 2.0f);
  // Within 5 m of the marker the search starts; she goes on to it, stands and looks around.
  ASSERT_GT(rig.runUntil([&] { return rig.ai->MorgaSearching; }, 5), 0);
  EXPECT_TRUE(rig.ai->startTimerSearch);
  EXPECT_LT(rig.ai->distanceWaypoint, 5.0f);
  rig.run(1);
  EXPECT_FALSE(rig.moving());
  EXPECT_EQ(rig.lastClip(), "Look");
  const double searched = rig.runUntil([&] { return !rig.ai->startTimerSearch; }, 8);
  EXPECT_NEAR(1 + searched, 8.0, 0.05);
  EXPECT_FALSE(rig.ai->morgaHearObject);
  rig.run(0.1);
  EXPECT_TRUE(rig.targetIsWaypoint());
  // Nothing pending any more: the old marker is cleared away.
  EXPECT_EQ(rig.tw.scene().find("TempNavObjects(Clone)"), nullptr);
}

TEST(MorgaNoise, TwoNoisesAFewTenthsApartSendHerToTheNewest) {
  MorgaRig rig;
  engine::Object* first = rig.marker("TempNavObjects(Clone)", {10, 0, 0});
  rig.ai->morgaHearObject = true;
  rig.run(0.3);
  ASSERT_TRUE(rig.targetIs("TempNavObjects(Clone)"));
  // The second noise renames the first marker and puts a new one down.
  first->setName("TempNavObjects(Clone)Old");
  engine::Object* second = rig.marker("TempNavObjects(Clone)", {-10, 0, 0});
  rig.ai->morgaHearObject = true;
  rig.tw.frames(2);  // her next physics step
  EXPECT_EQ(rig.ai->target.get(), second);
  rig.tw.scene().destroy(first, 0.5f);
  rig.run(1);
  EXPECT_EQ(rig.ai->target.get(), second);
  EXPECT_LT(rig.agent->destination().x, -9.0f);
}

TEST(MorgaNoise, IgnoredDuringAChaseFollowedAfterIt) {
  MorgaRig rig;
  rig.marker("TempNavObjects(Clone)", {10, 0, 0});
  rig.ai->seePlayer = true;
  rig.run(0.1);
  ASSERT_TRUE(rig.ai->morgaIsFollow);
  rig.ai->morgaHearObject = true;
  rig.tw.frames(2);
  EXPECT_FALSE(rig.ai->morgaHearObject) << "seeing him wipes the noise";
  EXPECT_TRUE(rig.targetIs("Player"));

  // Out of sight: a noise in the 6 s before she gives him up waits for the search...
  rig.ai->seePlayer = false;
  rig.run(1);
  rig.ai->morgaHearObject = true;
  rig.run(3);
  EXPECT_TRUE(rig.targetIs("Player"));
  ASSERT_GT(rig.runUntil([&] { return rig.ai->startTimerSearch; }, 3), 0);
  rig.tw.frames(2);
  EXPECT_TRUE(rig.targetIs("TempNavObjects(Clone)")) << rig.ai->situationLine();
  // ...and is forgotten when the search ends 8 s later.
  ASSERT_GT(rig.runUntil([&] { return !rig.ai->startTimerSearch; }, 8.5), 0);
  EXPECT_FALSE(rig.ai->morgaHearObject);

  // After the chase a new noise is followed.
  rig.tw.frames(2);
  rig.marker("TempNavObjects(Clone)", {-5, 0, 0});
  rig.ai->morgaHearObject = true;
  rig.tw.frames(2);
  EXPECT_TRUE(rig.targetIs("TempNavObjects(Clone)"));
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 4.3f);
}

}  // namespace
