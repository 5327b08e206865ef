// The player's side of a deadly fall: frozen, the death clip, then the day end.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/ui/image.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"
#include "game/state/morga_restart.h"
#include "game/state/player_caught.h"
#include "game/state/start_new_day.h"
#include "tests/game/state/day_rig.h"

namespace {

using testing_support::TestWorld;

// Plays the opening until the player is up and then lets him fall, or sets the pursuer's flags by
// hand. startFallingDead does most of its work at once: controls off, speeds at 0, the look
// disabled and the death clip playing. The day end follows shortly after on its own sequence, so
// the tests step time before looking for it.
struct Fall : ::testing::Test {
  TestWorld tw;
  day_test::DayRig rig{tw};
  void SetUp() override {
    tw.run(day_test::kOpeningSeconds + 0.5);
    ASSERT_TRUE(rig["Player"]->activeSelf());
    // These three are switched on by hand so that the fall visibly has something to switch off.
    for (const char* on : {"TrapButton", "TrapBar", "BedButton1"}) rig[on]->setActive(true);
  }
};

TEST_F(Fall, FreezesThePlayerAndEndsTheDay) {
  rig.caught->spiderBitePlayer = true;  // a stale request is cleared with the others
  rig.caught->startFallingDead();
  for (const char* off :
       {"JoystickParent", "Swipe", "CrouchButtonParent", "OptionButton", "TrapButton", "TrapBar", "BedButton1"})
    EXPECT_FALSE(rig[off]->activeSelf()) << off;
  EXPECT_EQ(rig.image("RemoveBar")->fillAmount(), 0);
  EXPECT_EQ(rig.movement->forwardSpeed, 0);
  EXPECT_EQ(rig.movement->backwardSpeed, 0);
  EXPECT_EQ(rig.movement->sidestepSpeed, 0);
  EXPECT_FALSE(rig.look->enabled()) << "found as the player's look component when he got up";
  EXPECT_TRUE(rig.pickUp->playerTaken && rig.pickUp->dropObject) << "the look loop drops what he holds";
  EXPECT_TRUE(rig.doorControl->playerTaken) << "the door control is off";
  EXPECT_EQ(rig.clips("Main Camera")->lastPlayed(), "PlayerDie");
  EXPECT_EQ(rig.clips("Main Camera")->speed("PlayerDie"), 1);
  EXPECT_FALSE(rig.restart->playerFallDead) << "she is not knocked out";
  EXPECT_FALSE(rig.end->enDayStart);

  // The day end is not running right after the fall but must be within a quarter of a second.
  tw.run(0.25);
  EXPECT_FALSE(rig.caught->spiderBitePlayer);
  EXPECT_TRUE(rig.end->enDayStart) << "the day end runs on the game controller";
  // The day end takes 7 s, after which the counter has gone from 1 to 2.
  tw.run(7.0);
  EXPECT_EQ(rig.days->daysCounter, 2);
  EXPECT_FALSE(rig.end->enDayStart);
}

TEST_F(Fall, WhileSheLiesKnockedOutSheComesBackAtOnce) {
  // This sets up a knock-out with its return countdown running, which the fall must cut short
  // within one frame.
  rig.morga->ragdollSpawn = true;
  rig.restart->setTime2();
  rig.restart->startTimer2 = true;
  rig.caught->startFallingDead();
  EXPECT_TRUE(rig.restart->playerFallDead);
  tw.frames(1);
  EXPECT_FALSE(rig.restart->startTimer2);
  EXPECT_FALSE(rig.morga->ragdollSpawn);
}

TEST_F(Fall, WhileThePlayerIsUpHeHidesNowhere) {
  // The flags are set while he stands in the open, and one frame must clear them.
  rig.morga->hidingUnderBed2 = rig.morga->playerHidingInCar = rig.morga->hidingInCoffinBY = true;
  tw.frames(1);
  EXPECT_FALSE(rig.morga->hidingUnderBed2 || rig.morga->playerHidingInCar || rig.morga->hidingInCoffinBY);
}

}  // namespace
