// Her capture through the player's side: he is frozen, his view turns to her eye, the day ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "game/interaction/pick_up.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"
#include "game/state/player_caught.h"
#include "game/state/start_new_day.h"
#include "tests/game/state/day_rig.h"
#include "tests/support/wire.h"

namespace {

using day_test::settings;
using day_test::timesStarted;
using testing_support::TestWorld;

// Degrees between where his camera looks and her eye.
float angleToHerEye(day_test::DayRig& rig) {
  const engine::Transform& eye = rig["Main Camera"]->transform();
  const engine::vec3 to = glm::normalize(rig["MorgaEye"]->transform().position() - eye.position());
  return glm::degrees(std::acos(std::clamp(glm::dot(eye.forward(), to), -1.0f, 1.0f)));
}

struct CaptureWorld {
  explicit CaptureWorld(int nightmare = 0) {
    settings(tw).setNightMareOnOff(nightmare);
    tw.run(day_test::kOpeningSeconds + 0.5);
    testing_support::wire(*rig.morga, {{"player", "Player"},
                                       {"Player", "Player"},
                                       {"playerHukaKnapp", "CrouchButtonParent"},
                                       {"gameController", "GameController"},
                                       {"playerSounds", "PlayerSounds"}});
    for (const char* on : {"JoystickParent", "Swipe", "OptionButton", "TrapButton", "CoffinButton1"})
      rig[on]->setActive(true);
    // She stands to his side, her eye above his: he looks away from her.
    rig["MorgaParent"]->transform().setPosition(rig["Player"]->transform().position() + engine::vec3(3, 0, 3));
    rig["MorgaEye"]->transform().setLocalPosition({0, 1.8f, 0});
    rig.caught->speed = 10;  // radians per second: turned within the hand-over
  }
  void capture() { rig.morga->startSequence(rig.morga->Playercaught()); }

  TestWorld tw;
  day_test::DayRig rig{tw};
};

struct CaptureRow {
  const char* name;
  bool strike;  // playerCaughtLastTime: she strikes and he falls ("PlayerDie") before the day end
  int nightmare;
  double dayEndAfter;  // seconds from her capture to the day end
};
class CaptureInTheOpen : public ::testing::TestWithParam<CaptureRow> {};

TEST_P(CaptureInTheOpen, TurnsHimToHerEyeFreezesHimAndEndsTheDay) {
  const CaptureRow& row = GetParam();
  CaptureWorld w(row.nightmare);
  auto& rig = w.rig;
  rig.morga->playerCaughtLastTime = row.strike;
  const float before = angleToHerEye(rig);
  ASSERT_GT(before, 20.0f);
  const bool diesBefore = rig.clips("Main Camera")->lastPlayed() == "PlayerDie";

  w.capture();
  EXPECT_TRUE(rig.caught->morgaTakePlayer && rig.caught->startFOV) << "her capture raises his request";
  w.tw.frames(1);
  EXPECT_LT(angleToHerEye(rig), before) << "his view turns towards her eye";
  for (const char* off : {"JoystickParent", "Swipe", "OptionButton", "TrapButton", "CoffinButton1"})
    EXPECT_FALSE(rig[off]->activeSelf()) << off;
  EXPECT_EQ(rig.movement->forwardSpeed, 0);
  EXPECT_TRUE(rig.pickUp->dropObject) << "the held item is dropped";
  EXPECT_FALSE(rig.end->enDayStart);

  w.tw.run(row.dayEndAfter - 0.1);
  EXPECT_FALSE(rig.end->enDayStart) << "too early";
  w.tw.run(0.15);
  EXPECT_TRUE(rig.end->enDayStart) << "the day end starts";
  EXPECT_FALSE(rig.caught->morgaTakePlayer);
  EXPECT_LT(angleToHerEye(rig), 5.0f) << "he has been turned to face her";
  EXPECT_EQ(rig.clips("Main Camera")->lastPlayed() == "PlayerDie", row.strike || diesBefore);
  if (row.strike) {
    EXPECT_EQ(rig.clips("Main Camera")->speed("PlayerDie"), 1);
  }

  // The sequence ran again on every frame until it handed over; one sound all the same.
  EXPECT_EQ(timesStarted(w.tw, "hurt"), 1);
  EXPECT_EQ(timesStarted(w.tw, "morga_laugh"), row.nightmare);

  w.tw.run(7.5);
  EXPECT_EQ(rig.days->daysCounter, 2) << "exactly one day end ran";
  EXPECT_FALSE(rig.end->enDayStart);
  EXPECT_FALSE(rig.caught->soundPlaying) << "the next capture has its sound again";
}
INSTANTIATE_TEST_SUITE_P(Forms, CaptureInTheOpen,
                         ::testing::Values(CaptureRow{"HandOver", false, 0, 0.2},
                                           CaptureRow{"HandOverNightmare", false, 1, 0.2},
                                           CaptureRow{"Strike", true, 0, 1.0},
                                           CaptureRow{"StrikeNightmare", true, 1, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Capture, TwoRequestsAtOnceStartNothingUntilOneIsCleared) {
  CaptureWorld w;
  auto& rig = w.rig;
  rig.caught->morgaTakePlayer = rig.caught->spiderBitePlayer = true;
  w.tw.run(1.0);
  EXPECT_TRUE(rig["JoystickParent"]->activeSelf()) << "not frozen";
  EXPECT_FALSE(rig.end->enDayStart);
  EXPECT_FALSE(rig.morga->dontHitPlayer);
  EXPECT_EQ(timesStarted(w.tw, "hurt"), 0);

  rig.caught->spiderBitePlayer = false;
  w.tw.run(0.3);
  EXPECT_FALSE(rig["JoystickParent"]->activeSelf());
  EXPECT_TRUE(rig.end->enDayStart);
}

// The spider and the exploding trap: he is frozen, she is told not to strike, the day ends.
TEST(Capture, SpiderAndExplosionFreezeHimAndKeepHerFromStriking) {
  for (bool game::playerCaught::*request :
       {&game::playerCaught::spiderBitePlayer, &game::playerCaught::explodingPlayer}) {
    CaptureWorld w;
    auto& rig = w.rig;
    rig.caught->*request = true;
    w.tw.frames(1);
    EXPECT_TRUE(rig.morga->dontHitPlayer);
    EXPECT_FALSE(rig["JoystickParent"]->activeSelf());
    w.tw.run(0.3);
    EXPECT_TRUE(rig.end->enDayStart);
    EXPECT_FALSE(rig.caught->*request);
    EXPECT_EQ(timesStarted(w.tw, "hurt"), 0) << "only her capture has the capture sound";
  }
}

// Hidden in a coffin his object is off, and so are his side of the capture and his camera's name.
TEST(Capture, FromACoffinInTheHandOverFormStillEndsTheDay) {
  CaptureWorld w;
  auto& rig = w.rig;
  engine::Object* put = w.tw.create("PlayerCoffinPos");
  put->transform().setPosition({2, 0, 7});
  testing_support::wire(*rig.morga, {{"PlayerCoffinPos", "PlayerCoffinPos"}});
  rig["Player"]->setActive(false);
  rig.morga->playerHidingInCoffin = true;
  w.capture();
  EXPECT_TRUE(rig["Player"]->activeSelf()) << "she pulls him out";
  EXPECT_NEAR(glm::distance(rig["Player"]->transform().position(), engine::vec3(2, 0, 7)), 0, 1e-4);
  w.tw.run(0.3);
  EXPECT_TRUE(rig.end->enDayStart);
  w.tw.run(7.5);
  EXPECT_EQ(rig.days->daysCounter, 2);
  EXPECT_FALSE(rig.end->enDayStart);
}

// A day end that starts while the player is switched off finds his camera all the same, and
// the next capture still ends a day.
TEST(Capture, ADayEndWithThePlayerOffRunsToTheNextMorning) {
  CaptureWorld w;
  auto& rig = w.rig;
  rig["Player"]->setActive(false);
  ASSERT_EQ(w.tw.scene().find("Main Camera"), nullptr);
  rig.end->startSequence(rig.end->EndDay());
  rig.end->startSequence(rig.end->EndDay());  // a second request is ignored
  w.tw.run(7.5);
  EXPECT_FALSE(rig.end->enDayStart);
  EXPECT_EQ(rig.days->daysCounter, 2);
  EXPECT_EQ(rig["Main Camera"]->getComponent<engine::Camera>()->fieldOfView, 60);

  w.tw.run(day_test::kOpeningSeconds);
  ASSERT_TRUE(rig["Player"]->activeSelf());
  w.capture();
  w.tw.run(0.3);
  EXPECT_TRUE(rig.end->enDayStart) << "a later capture still ends the day";
}

}  // namespace
