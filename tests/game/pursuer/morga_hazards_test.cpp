// Pepper spray and the knock-outs.
#include <gtest/gtest.h>

#include "game/pursuer/music_faders.h"
#include "game/state/morga_gone_text.h"
#include "tests/game/pursuer/morga_rig.h"
#include "tests/support/wire.h"

namespace {

using morga_testing::MorgaRig;

TEST(MorgaPepper, BlindedSheReelsWalksOnBlindAndSeesAgainAfterThirtySeconds) {
  MorgaRig rig;
  rig.setTarget("Nav2");
  rig.run(1);
  // Starts a real chase first, so the spray has something to break off.
  rig.ai->seePlayer = true;
  rig.tw.frames(2);
  ASSERT_TRUE(rig.ai->morgaIsFollow);
  // What the spray writes.
  rig.ai->hitByPepper = rig.ai->hitByPepperStart = true;
  rig.ai->blindTimer = 30;
  rig.ai->morgaPepperReact = false;
  rig.tw.frames(2);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 0);
  EXPECT_TRUE(rig.clips->isPlaying("pepperHit"));
  EXPECT_TRUE(rig.object("MorgaParent/MorgaEyeLock")->activeSelf());
  // The test left this flag up, so it is her blindness that takes it down.
  EXPECT_FALSE(rig.ai->seePlayer);
  EXPECT_FALSE(rig.ai->morgaIsFollow);
  EXPECT_EQ(std::string(rig.ai->situationName()), "blinded");

  // The clip ends (1 s here): a new waypoint, and she walks on while still blind.
  ASSERT_GT(rig.runUntil([&] { return !rig.ai->hitByPepperStart; }, 1.5), 0);
  rig.run(0.5);
  EXPECT_TRUE(rig.targetIsWaypoint());
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 1.2f);
  EXPECT_TRUE(rig.moving());
  rig.ai->seePlayer = true;  // sight would say so; blind, she does not
  rig.tw.frames(2);
  EXPECT_FALSE(rig.ai->morgaIsFollow);
  // Lowered again by hand, or she would take up the chase the moment her sight returns and the
  // closing checks would not find her standing.
  rig.ai->seePlayer = false;

  // Part of the 30 s has already passed in the steps above, so a limit of 30 leaves room to spare.
  const double sees = rig.runUntil([&] { return !rig.ai->hitByPepper; }, 30);
  ASSERT_GT(sees, 0);
  EXPECT_FALSE(rig.object("MorgaParent/MorgaEyeLock")->activeSelf());
  // Back at its full value, ready for another spray.
  EXPECT_FLOAT_EQ(rig.ai->blindTimer, 30);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 0);  // the clip once more, standing
  EXPECT_EQ(rig.lastClip(), "pepperHit");
}

struct KnockOutRow {
  const char* name;
  bool game::EnemyAIMorga::*flag;
  const char* tagAfter;
  float bodyGoesAfter;  // seconds until her body is swapped for the limp one
  // Picks which of the two texts is raised; the other must stay down.
  bool shotText;
};
class MorgaKnockOut : public ::testing::TestWithParam<KnockOutRow> {};

TEST_P(MorgaKnockOut, SheFallsOnceAndHerTagTellsHow) {
  const KnockOutRow& row = GetParam();
  MorgaRig rig;
  // The music and the texts serve as plain flag holders, which her knock-out writes to through the
  // wired references.
  auto* music = rig.tw.add<game::fadeUpDownMorgaHunt>("MorgaHuntMusic");
  auto* text = rig.tw.add<game::MorgaGoneText>("GoneText");
  auto* shot = rig.tw.add<game::MorgaGoneText>("GoneShotText");
  text->setEnabled(false);  // only the flags she raises are read here
  shot->setEnabled(false);
  music->setEnabled(false);
  testing_support::wire(*rig.ai, {{"MorgaHuntMusicHolder", "MorgaHuntMusic"},
                                  {"morgaGoneNormalText1", "GoneText"},
                                  {"morgaGoneNormalShotText", "GoneShotText"}});
  rig.setTarget("Nav2");
  // She is walking before the blow, so the zero speed afterwards is a change and not her starting
  // state.
  rig.run(0.5);
  rig.ai->*row.flag = true;
  rig.tw.frames(2);
  EXPECT_EQ(rig.morga->tag(), row.tagAfter);
  EXPECT_TRUE(rig.ai->ragdollSpawn);
  EXPECT_TRUE(music->morgaDead);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 0);
  EXPECT_EQ(std::string(rig.ai->situationName()), "knocked-out");
  // Only the arrow has a delay: she plays the fall at 0.8 speed with her body still shown, and it
  // goes within 3.1 s. For the gun and the car the body is already gone after the two frames
  // above.
  if (row.bodyGoesAfter > 0) {
    EXPECT_EQ(rig.lastClip(), "arrowHit");
    EXPECT_FLOAT_EQ(rig.clips->speed("arrowHit"), 0.8f);
    EXPECT_TRUE(rig.object("MorgaParent/MorgaAnim/MorgaBody")->activeSelf());
    rig.run(row.bodyGoesAfter);
  }
  EXPECT_FALSE(rig.object("MorgaParent/MorgaAnim/MorgaBody")->activeSelf());
  EXPECT_EQ(shot->textOnOff, row.shotText);
  EXPECT_EQ(text->textOnOff, !row.shotText);
  // Struck, she neither patrols nor hunts.
  rig.ai->seePlayer = true;
  rig.run(1);
  EXPECT_FALSE(rig.ai->morgaIsFollow);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 0);
}
// The gun leaves her tag as "morga", while the arrow and the car turn it to "Untagged", so code
// that looks her up by tag still finds her only after a shot.
INSTANTIATE_TEST_SUITE_P(Hits, MorgaKnockOut,
                         ::testing::Values(KnockOutRow{"gun", &game::EnemyAIMorga::hitByGun, "morga", 0, true},
                                           KnockOutRow{"arrow", &game::EnemyAIMorga::hitByArrow, "Untagged", 3.1f,
                                                       false},
                                           KnockOutRow{"car", &game::EnemyAIMorga::hitByCar, "Untagged", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
