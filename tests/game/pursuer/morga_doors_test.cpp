// The door probe: closed doors open after 2 s, a locked door is rattled, tried and given up, and
// at Practice she never stops at a door at all.
#include <gtest/gtest.h>

#include "tests/game/pursuer/morga_rig.h"

namespace {

using morga_testing::MorgaRig;
using morga_testing::RigOptions;

struct ClosedDoorRow {
  const char* tag;
  const char* openClip;
};
class MorgaClosedDoor : public ::testing::TestWithParam<ClosedDoorRow> {};

TEST_P(MorgaClosedDoor, SheStopsAndOpensItAfterTwoSeconds) {
  MorgaRig rig;
  rig.setTarget("Nav2");
  engine::Object* door = rig.door(4, GetParam().tag);
  ASSERT_GT(rig.runUntil([&] { return rig.ai->morgaSeeDoor; }, 3), 0);
  rig.run(1);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 0);
  EXPECT_FALSE(rig.moving());
  EXPECT_EQ(rig.lastClip(), "idle");
  EXPECT_FALSE(rig.doorClips(door).isPlaying(GetParam().openClip));
  const double opened = rig.runUntil([&] { return rig.doorClips(door).isPlaying(GetParam().openClip); }, 2);
  ASSERT_GT(opened, 0);
  EXPECT_NEAR(1 + opened, 2.0, 0.05);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 1.2f);
  EXPECT_EQ(door->tag(), GetParam().tag) << "the door's own component changes its tag, not she";
}
INSTANTIATE_TEST_SUITE_P(Doors, MorgaClosedDoor,
                         ::testing::Values(ClosedDoorRow{"innerdoorClosed", "InnerdoorOpen"},
                                           ClosedDoorRow{"smalldoorClosed", "SmallDoorOpen"}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(MorgaLockedDoor, RattledTriedGivenUpAndThenIgnored) {
  MorgaRig rig;
  rig.setTarget("Nav2");
  engine::Object* door = rig.door(4, "innerdoorLocked");
  auto& clips = rig.doorClips(door);
  ASSERT_GT(rig.runUntil([&] { return rig.ai->morgaSeeLockedDoor; }, 3), 0);
  rig.run(1.8);
  EXPECT_TRUE(clips.isPlaying("InnerdoorLocked"));  // rattled every step of the first 2 s
  EXPECT_FALSE(rig.moving());
  rig.run(1.0);  // 2.8 s: the last rattle has run out and she has not tried the door yet
  EXPECT_FALSE(clips.isPlaying("InnerdoorLocked"));
  EXPECT_FALSE(clips.isPlaying("InnerdoorOpen"));
  rig.run(1.4);  // 4.2 s
  EXPECT_TRUE(clips.isPlaying("InnerdoorOpen"));
  EXPECT_GT(rig.agentSpeed(), 0);
  const double gaveUp = rig.runUntil([&] { return rig.ai->stopSeeLockedDoor; }, 7);
  ASSERT_GT(gaveUp, 0);
  EXPECT_NEAR(4.2 + gaveUp, 10.0, 0.05);
  EXPECT_FALSE(rig.ai->morgaSeeLockedDoor);
  EXPECT_FLOAT_EQ(rig.ai->seeClosedDoorTimer, 0);

  // Sent on towards the same door: it no longer holds her while the ray stays on it (the ray
  // leaving would clear stopSeeLockedDoor).
  rig.setTarget("Nav2");
  for (int i = 0; i < 60; ++i) {
    rig.tw.frames(1);
    ASSERT_TRUE(rig.ai->stopSeeLockedDoor);
    EXPECT_FALSE(rig.ai->morgaSeeLockedDoor);
    EXPECT_FLOAT_EQ(rig.ai->seeClosedDoorTimer, 0);
  }
}

// The wardrobe holds her only while she chases a player who hides; then she opens it after 2 s.
TEST(MorgaWardrobe, OpenedAfterTwoSecondsWhenSheChasesAHiddenPlayer) {
  MorgaRig patrolling;
  patrolling.setTarget("Nav2");
  patrolling.door(4, "garde1Closed");
  ASSERT_GT(patrolling.runUntil([&] { return patrolling.ai->morgaSeeDoor; }, 3), 0);
  patrolling.run(0.5);
  EXPECT_FLOAT_EQ(patrolling.agentSpeed(), 1.2f) << "not chasing: the wardrobe does not hold her";

  MorgaRig rig(RigOptions{.playerAt = {8, 0, 0}});  // he went into the wardrobe ahead
  engine::Object* wardrobe = rig.door(4, "garde1Closed");
  rig.ai->seePlayer = true;
  rig.tw.frames(2);
  ASSERT_TRUE(rig.ai->morgaIsFollow);
  rig.ai->seePlayer = false;
  rig.ai->playerHiding = true;
  ASSERT_GT(rig.runUntil([&] { return rig.ai->morgaSeeDoor; }, 2), 0);
  rig.run(1);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 0);
  EXPECT_TRUE(rig.ai->seePlayerTimer);
  const double opened = rig.runUntil([&] { return rig.doorClips(wardrobe).isPlaying("Garde1Open"); }, 2);
  ASSERT_GT(opened, 0);
  EXPECT_NEAR(1 + opened, 2.0, 0.05);
}

// At Practice the probe does not run: the door ahead neither holds nor slows her.
TEST(MorgaPractice, NeverStopsAtADoor) {
  for (const char* tag : {"innerdoorClosed", "innerdoorLocked", "bastudoorLocked"}) {
    MorgaRig rig(RigOptions{.difficulty = 4});
    rig.setTarget("Nav2");
    rig.door(4, tag);
    for (int i = 0; i < 180; ++i) {
      rig.tw.frames(1);
      ASSERT_FALSE(rig.ai->morgaSeeDoor || rig.ai->morgaSeeLockedDoor) << tag;
      ASSERT_FLOAT_EQ(rig.agentSpeed(), 1.2f) << tag;
    }
    EXPECT_FLOAT_EQ(rig.ai->seeClosedDoorTimer, 0) << tag;
  }
}

}  // namespace
