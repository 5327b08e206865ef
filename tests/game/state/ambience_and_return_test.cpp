// The ambience fader, the title sound and the pursuer's return after a knock-out.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/common/game_settings.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/background_sound.h"
#include "game/state/morga_restart.h"
#include "game/state/sound_effects_player_in_bed.h"
#include "tests/game/state/day_rig.h"

namespace {

using testing_support::TestWorld;

// The source gets its volume before the fader component is added, so a test starts from exactly
// the level it passes in. Both pointers refer to components inside tw and are good only while it
// lives.
struct Fader {
  TestWorld tw;
  engine::AudioSource* source;
  game::backgroundSound* fader;
  explicit Fader(float volume) {
    engine::Object* o = tw.create("Sound1");
    source = o->addComponent<engine::AudioSource>();
    source->setVolume(volume);
    fader = o->addComponent<game::backgroundSound>();
  }
};

// From 0.1, one second at 0.3 per second gives 0.4. Another half second would reach 0.55, so the
// last step has to be cut off at 0.5, where the flag drops. The third run shows that the volume
// then holds.
TEST(BackgroundSound, FadesUpToHalfAndStops) {
  Fader f(0.1f);
  f.fader->fadeUp = true;
  f.tw.run(1.0);
  EXPECT_NEAR(f.source->volume(), 0.4f, 0.01f) << "0.3 per second";
  EXPECT_TRUE(f.fader->fadeUp);
  f.tw.run(0.5);
  EXPECT_FLOAT_EQ(f.source->volume(), 0.5f);
  EXPECT_FALSE(f.fader->fadeUp);
  f.tw.run(1.0);
  EXPECT_FLOAT_EQ(f.source->volume(), 0.5f);
}

// One second takes 0.5 down to 0.2, and the rest needs about 0.67 s, so 0.8 s runs past the end.
// The exact comparison fails on a small remainder or a value below zero.
TEST(BackgroundSound, FadesDownToExactlyZero) {
  Fader f(0.5f);
  f.fader->fadeDown = true;
  f.tw.run(1.0);
  EXPECT_NEAR(f.source->volume(), 0.2f, 0.01f);
  EXPECT_TRUE(f.fader->fadeDown);
  f.tw.run(0.8);
  EXPECT_EQ(f.source->volume(), 0.0f);
  EXPECT_FALSE(f.fader->fadeDown);
}

// With both flags up, the first frame adds and takes away the same step, which leaves 0.3. Only
// fadeDown is dropped in that frame, so the next second is a plain fade up to 0.5.
TEST(BackgroundSound, FadeUpWinsAConflict) {
  Fader f(0.3f);
  f.fader->fadeUp = true;
  f.fader->fadeDown = true;
  f.tw.frames(1);
  EXPECT_TRUE(f.fader->fadeUp);
  EXPECT_FALSE(f.fader->fadeDown);
  EXPECT_NEAR(f.source->volume(), 0.3f, 1e-5f) << "both steps ran once in that frame";
  f.tw.run(1.0);
  EXPECT_FLOAT_EQ(f.source->volume(), 0.5f);
}

// Starting above the target there is nothing to fade: the first frame sets 0.9 straight to 0.5 and
// clears the flag.
TEST(BackgroundSound, ALoudSceneVolumeIsBroughtToHalfByAFadeUp) {
  Fader f(0.9f);
  f.fader->fadeUp = true;
  f.tw.frames(1);
  EXPECT_FLOAT_EQ(f.source->volume(), 0.5f);
  EXPECT_FALSE(f.fader->fadeUp);
}

TEST(BackgroundSound, ButtonClickPlaysTheClickOnce) {
  Fader f(0.5f);
  f.fader->knappLjud.name = "button_click";
  f.fader->buttonClick();
  EXPECT_EQ(day_test::timesStarted(f.tw, "button_click"), 1);
}

// The source starts with another clip, so the name check proves that the title clip replaced it.
TEST(SoundEffectsPlayerInBed, PutsTheTitleClipOnTheSourceAndPlaysIt) {
  TestWorld tw;
  engine::Object* o = tw.create("SoundEffectsPlayerInBed");
  auto* source = o->addComponent<engine::AudioSource>();
  source->clip.name = "click";
  auto* title = o->addComponent<game::SoundEffectsPlayerInBed>();
  title->startText.name = "title_sting";
  title->startTextSound();
  EXPECT_EQ(source->clip.name, "title_sting");
  EXPECT_TRUE(source->isPlaying());
}

struct RestartCase {
  int diff;
  float ordinary;  // setTime; < 0: left as it was
  float longer;    // setTime2
};

class MorgaRestartTimers : public ::testing::TestWithParam<RestartCase> {};

// 77 is a value no row expects, so finding it again proves that the call left the timer alone. A
// negative entry in a row stands for that case, as in the practice row.
TEST_P(MorgaRestartTimers, CountdownByDifficulty) {
  const RestartCase c = GetParam();
  TestWorld tw;
  day_test::settings(tw).chooseDifficulty(c.diff);
  day_test::DayRig rig(tw);
  rig.restart->timerCount = 77;
  rig.restart->setTime();
  EXPECT_EQ(rig.restart->timerCount, c.ordinary < 0 ? 77 : c.ordinary);
  rig.restart->timerCount = 77;
  rig.restart->setTime2();
  EXPECT_EQ(rig.restart->timerCount, c.longer < 0 ? 77 : c.longer);
}

INSTANTIATE_TEST_SUITE_P(Levels, MorgaRestartTimers,
                         ::testing::Values(RestartCase{game::kNormal, 30, 60}, RestartCase{game::kEasy, 90, 120},
                                           RestartCase{game::kHard, 0, 30}, RestartCase{game::kExtreme, 0, 15},
                                           RestartCase{game::kPractice, -1, -1}));

// Puts each value that expectBack() checks on her into the opposite state first. A flag added to
// one of the two belongs in the other, or the check passes without proving anything.
struct KnockedOut : ::testing::Test {
  TestWorld tw;
  day_test::DayRig rig{tw};
  void SetUp() override {
    tw.frames(1);
    auto& m = *rig.morga;
    m.hitByArrow = m.hitByGun = m.hitByCar = m.morgaStandBesideCar = m.bastuKilled = m.ragdollSpawn = true;
    m.morgaInBastu = m.bastuTimeOff = m.huntPlayer = m.morgaIsFollow = m.hitByPepperStart = true;
    m.morgaPepperReact = m.hitByPepper = m.seePlayer = m.spiderIsDead = m.playerHaveTeddy = true;
    m.bastuTimer = 1;
    m.bastuDoorTimer = 2;
    // Neither speed is a reset value: the return must copy 6.5 to her agent and 1.7 to her walk
    // clip.
    m.morgasVarSpeed = 6.5f;
    m.morgasAnimSpeed = 1.7f;
    rig["MorgaEyeLock"]->setActive(true);
    rig["MorgaBody"]->setActive(false);
    // Far from the four start poses, which lie at x 10 to 40 and z -3, so she can't pass the
    // position check without being moved.
    rig["MorgaParent"]->transform().setPosition({99, 0, 99});
  }
  // SetUp raises ragdollSpawn and her return clears it, so this one flag tells whether she is
  // back.
  bool cameBack() const { return !rig.morga->ragdollSpawn; }
  void expectBack() {
    auto& m = *rig.morga;
    EXPECT_FALSE(m.hitByArrow || m.hitByGun || m.hitByCar || m.morgaStandBesideCar || m.bastuKilled || m.ragdollSpawn);
    EXPECT_FALSE(m.morgaInBastu || m.bastuTimeOff || m.huntPlayer || m.morgaIsFollow || m.hitByPepperStart);
    EXPECT_FALSE(m.morgaPepperReact || m.hitByPepper || m.seePlayer || m.spiderIsDead || m.playerHaveTeddy);
    EXPECT_EQ(m.bastuTimer, 15);
    EXPECT_EQ(m.bastuDoorTimer, 20);
    EXPECT_FALSE(rig["MorgaEyeLock"]->activeSelf());
    EXPECT_TRUE(rig["MorgaBody"]->activeSelf());
    EXPECT_EQ(rig["MorgaParent"]->getComponent<engine::NavMeshAgent>()->speed, 6.5f);
    EXPECT_EQ(rig.clips("MorgaAnim")->speed("Walk"), 1.7f);
    // The pose number becomes part of an object name below, and the rig throws on an unknown name,
    // so the range is asserted first.
    const int pose = static_cast<int>(rig.restart->RandomNR);
    ASSERT_GE(pose, 1);
    ASSERT_LE(pose, 4);
    EXPECT_NEAR(glm::distance(rig["MorgaParent"]->transform().position(),
                              rig["MorgaStartPos" + std::to_string(pose)]->transform().position()),
                0, 1e-4f);
    EXPECT_FALSE(rig.restart->playerFallDead);
  }
};

// The difficulty has to be chosen before setTime(), which reads it. On hard that gives 0, so the
// countdown is over in its first frame.
TEST_F(KnockedOut, OnHardAnOrdinaryKnockDownBringsHerBackNextFrame) {
  day_test::settings(tw).chooseDifficulty(game::kHard);
  rig.restart->setTime();
  rig.restart->startTimer = true;
  tw.frames(1);
  EXPECT_TRUE(cameBack());
  EXPECT_FALSE(rig.restart->startTimer);
  expectBack();
}

TEST_F(KnockedOut, NormalWaitsItsCountdown) {
  rig.restart->setTime2();
  rig.restart->startTimer2 = true;
  tw.run(59.9);
  EXPECT_FALSE(cameBack());
  tw.run(0.2);
  EXPECT_TRUE(cameBack());
  EXPECT_FALSE(rig.restart->startTimer2);
  expectBack();
}

// The ordinary countdown has about 29 of its 30 seconds left when the fall is reported, so only
// playerFallDead can explain a return on the next frame.
TEST_F(KnockedOut, ADeadlyFallBringsHerBackAtOnce) {
  rig.restart->setTime();
  rig.restart->startTimer = true;
  tw.run(1.0);
  EXPECT_FALSE(cameBack());
  rig.restart->playerFallDead = true;
  tw.frames(1);
  EXPECT_TRUE(cameBack());
  expectBack();
}

// Neither start flag is raised here. An expired timer and a deadly fall together must not bring
// her back without one.
TEST_F(KnockedOut, WithoutARunningCountdownNothingHappens) {
  rig.restart->timerCount = -5;
  rig.restart->playerFallDead = true;
  tw.run(1.0);
  EXPECT_FALSE(cameBack());
}

// Each return clears startTimer, so both values are set again every round. If the four poses are
// equally likely, 40 draws miss one about 4 times in 100,000. Comparing whole sets also rules out
// a number outside 1 to 4.
TEST(MorgaRestart, AllFourStartPosesComeUp) {
  std::set<int> poses;
  TestWorld tw;
  day_test::DayRig rig(tw);
  tw.frames(1);
  for (int i = 0; i < 40; ++i) {
    rig.restart->timerCount = 0;
    rig.restart->startTimer = true;
    tw.frames(1);
    poses.insert(static_cast<int>(rig.restart->RandomNR));
  }
  EXPECT_EQ(poses, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
