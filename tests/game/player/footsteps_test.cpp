/*
 * Checks the footsteps component and the falling wind through what can be observed outside them:
 * the start log and live voices of the null audio backend, the head-bob animation and the wind
 * source's volume. Tests either call step(), walk() and stopwalk() directly or drive the virtual
 * stick and let the clip's events do it. Each test, and each table row, builds its own PlayerRig,
 * so logs and flags do not carry over. Fades and clip events advance only while the rig runs
 * frames or seconds.
 */
#include "game/player/footsteps.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/io/settings_store.h"
#include "game/player/fps_controller_new.h"
#include "game/player/joystick.h"
#include "game/player/player_falling_sound.h"
#include "tests/game/player/player_rig.h"

namespace player_test {
namespace {

// Clips started on the footsteps' object since `from` entries of the log.
std::vector<std::string> stepsHeard(PlayerRig& rig, std::size_t from = 0) {
  std::vector<std::string> out;
  const auto& log = engine::AudioSystem::of(rig.tw.world()).nullBackend()->started();
  // The log is shared by the whole audio system, so the owner path is what separates footsteps
  // from other sounds the rig may start.
  for (std::size_t i = from; i < log.size(); ++i)
    if (log[i].label.owner == rig.camera->path()) out.push_back(log[i].label.clip);
  return out;
}

TEST(Footsteps, EachFootfallPlaysOneClipOfTheRightSet) {
  struct Case {
    const char* what;
    bool gravel;
    int nightmare;
    std::vector<std::string> set;
  };
  const Case cases[] = {
      {"indoors", false, 0, {"step_floor_1", "step_floor_2"}},
      {"indoors, nightmare", false, 1, {"step_sticky_1"}},
      {"gravel", true, 0, {"step_gravel_1"}},
      {"gravel wins over nightmare", true, 1, {"step_gravel_1"}},
  };
  // A new rig per row starts a new log, which lets stepsHeard() count from entry zero and expect
  // exactly twelve.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRig rig;
    rig.tw.settings().setInt("NightMareOnOff", c.nightmare);
    rig.footsteps->walkGrus = c.gravel;
    rig.footsteps->isWalking = true;
    // No frame runs between these calls, so a step that waited for the previous clip to end would
    // leave fewer than twelve entries.
    for (int i = 0; i < 12; ++i) rig.footsteps->step();
    auto heard = stepsHeard(rig);
    ASSERT_EQ(heard.size(), 12u) << "each step overlaps the last";
    for (const auto& clip : heard) EXPECT_NE(std::find(c.set.begin(), c.set.end(), clip), c.set.end()) << clip;
    // Only the two-clip set can show variety. If both clips are equally likely, missing the second
    // one twelve times in a row has a chance of 1 in 4096.
    if (c.set.size() > 1) {
      EXPECT_NE(std::find(heard.begin(), heard.end(), c.set[1]), heard.end()) << "picked at random from the set";
    }
  }
}

TEST(Footsteps, StandingStillMakesNoFootfall) {
  PlayerRig rig;
  rig.footsteps->isWalking = false;
  rig.footsteps->step();
  EXPECT_TRUE(stepsHeard(rig).empty());
}

TEST(Footsteps, WalkingBobsTheHeadAndItsFootfallsSound) {
  PlayerRig rig;
  // The finger has to land on the knob and be seen for one frame before it moves, otherwise the
  // stick has nothing latched to follow.
  rig.tw.touchDown(0, rig.stickCentre());
  rig.frames(1);
  rig.tw.touchMove(0, rig.stickPoint({0, 0.9f}));
  rig.seconds(1.0);
  EXPECT_TRUE(rig.footsteps->isWalking);
  EXPECT_TRUE(rig.headBob->isPlaying("HeadBobAnimation"));
  EXPECT_GE(stepsHeard(rig).size(), 2u) << "the clip's footfall events call step()";
}

TEST(Footsteps, WalkPlaysTheClipOfTheDayUnlessHurt) {
  struct Case {
    const char* what;
    bool day2, day3, walking, hurt;
    const char* playing;  // nullptr: no head-bob clip plays
  };
  const Case cases[] = {
      {"day one", false, false, true, false, "HeadBobAnimation"},
      {"day two", true, false, true, false, "HeadBobAnimation2"},
      {"day three", false, true, true, false, "HeadBobAnimation3"},
      {"both flags: day two's", true, true, true, false, "HeadBobAnimation2"},
      {"not walking stops it", false, false, false, false, nullptr},
      {"hurt: the hurt clip is left alone", false, false, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRig rig;
    // With the stick and the controller off, the flags set here and the direct walk() call decide
    // what plays.
    rig.joystick->setEnabled(false);
    rig.controller->setEnabled(false);
    rig.footsteps->day2 = c.day2;
    rig.footsteps->day3 = c.day3;
    rig.footsteps->isWalking = c.walking;
    // The bob is started first so that its absence afterwards shows walk() stopped it, not that it
    // never ran.
    if (!c.walking) rig.headBob->play("HeadBobAnimation");
    if (c.hurt) rig.headBob->play("playerHurt");
    rig.footsteps->walk();
    // Checking all three clips also catches two playing at once. The null test on c.playing must
    // come first, because comparing a std::string with a null pointer is undefined.
    for (const char* clip : {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"})
      EXPECT_EQ(rig.headBob->isPlaying(clip), c.playing && std::string(clip) == c.playing) << clip;
    EXPECT_EQ(rig.headBob->isPlaying("playerHurt"), c.hurt);
  }
}

TEST(Footsteps, StopWalkSilencesTheStepsAndTheBob) {
  PlayerRig rig;
  // The joystick also stops the footsteps when no finger holds it, so it is kept out of the frames
  // run below.
  rig.joystick->setEnabled(false);
  rig.footsteps->isWalking = true;
  rig.footsteps->walk();
  rig.footsteps->step();
  rig.frames(1);
  // Something must be sounding first, or the silence checked after stopwalk() would prove nothing.
  ASSERT_FALSE(rig.tw.world().system<engine::AudioSystem>()->nullBackend()->voices().empty());
  rig.footsteps->stopwalk();
  rig.frames(1);
  EXPECT_FALSE(rig.headBob->isPlaying("HeadBobAnimation"));
  for (const auto& [id, voice] : rig.tw.world().system<engine::AudioSystem>()->nullBackend()->voices())
    EXPECT_NE(voice.label.owner, rig.camera->path()) << voice.label.clip << " still sounds";
}

TEST(playerFallingSound, EachFallRestartsTheWindAndFadesItInThenOut) {
  PlayerRig rig;
  rig.controller->setEnabled(false);  // it would end the fall at once: the player is on the floor
  auto* source = rig.wind->getComponent<engine::AudioSource>();
  source->setVolume(0);
  rig.wind->playerFalling();
  EXPECT_EQ(source->clip.name, "fall_wind");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(rig.wind->fadingSound);
  rig.seconds(0.25);
  // Fading in at 2.2 per second from zero gives 0.55 after a quarter second; the tolerance equals
  // about 18 ms of fade.
  EXPECT_NEAR(source->volume(), 0.25f * 2.2f, 0.04f);
  rig.wind->playerFalling();  // a fall under way: nothing new
  // 0.55 plus 0.3 * 2.2 is 1.21, which clamps to 1. Had the second call restarted the fade from
  // zero, the volume would be only about 0.66 here.
  rig.seconds(0.3);
  EXPECT_FLOAT_EQ(source->volume(), 1);
  EXPECT_FALSE(rig.wind->fadingSound);

  rig.wind->playerFallingNot();
  rig.seconds(0.25);
  // The way out is slower, 2 per second, so a quarter second leaves 0.5; the further half second
  // would take it to -0.5, held at 0.
  EXPECT_NEAR(source->volume(), 1 - 0.25f * 2, 0.04f);
  EXPECT_TRUE(source->isPlaying()) << "the clip runs on while it fades";
  rig.seconds(0.5);
  EXPECT_FLOAT_EQ(source->volume(), 0);

  // No frame runs between the two readings, so the rewind has to happen inside playerFalling()
  // itself.
  float timeBefore = source->time();
  rig.wind->playerFalling();
  EXPECT_LT(source->time(), timeBefore) << "a new fall starts the clip over";
}

}  // namespace
}  // namespace player_test
