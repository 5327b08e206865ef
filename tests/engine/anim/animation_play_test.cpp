/*
 * Drives one animation component through starting, replaying, fading, reversing and wrapping
 * clips, and reads the result from the object's local x as well as from the component's own time,
 * weight and playing state. The clips are mostly straight slides, so x tells directly how far a
 * clip has got. Frames are a sixtieth of a second: 30 frames move a 1 s clip to its middle.
 * Starting or stopping shows at once in the playing state, while the pose changes only when a
 * frame runs.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "tests/engine/anim/clip_builders.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace anim_test;
using testing_support::TestWorld;

namespace {

constexpr float kFrame = TestWorld::kFrame;

// The world is declared first because the object and its component are created from it during
// initialisation.
struct AnimFixture : ::testing::Test {
  TestWorld tw;
  Object* obj = tw.create("Rig");
  Animation* anim = obj->addComponent<Animation>();

  void clips(std::vector<AnimationClip> list) { anim->clips() = std::move(list); }
  float x() const { return obj->transform().localPosition().x; }
};

TEST_F(AnimFixture, PlayKeepsARunningClipAndStopsTheOthers) {
  clips({slide("A", 1, 0, 1), slide("B", 1, 10, 11)});
  anim->play("A");
  EXPECT_TRUE(anim->isPlaying("A")) << "playing is visible before any frame runs";
  tw.frames(30);
  EXPECT_NEAR(x(), 0.5f, 1e-4f);

  for (int i = 0; i < 6; ++i) {  // callers re-play a door clip every frame
    anim->play("A");
    tw.frames(1);
  }
  // 30 frames plus these 6 make 0.6 s; had each play() rewound the clip, the time would be a
  // single frame.
  EXPECT_NEAR(anim->time("A"), 36 * kFrame, 1e-4f) << "re-playing must not rewind";

  anim->play("B");
  EXPECT_FALSE(anim->isPlaying("A"));
  EXPECT_TRUE(anim->isPlaying("B"));
  tw.frames(1);
  EXPECT_NEAR(x(), 10 + kFrame, 1e-4f) << "a fresh clip starts from its first frame";
}

TEST_F(AnimFixture, OnceClipHoldsItsLastFrameAndReplaysFromTheStart) {
  clips({slide("Open", 0.5f, 0, 2)});
  anim->play("Open");
  // The 0.5 s clip lasts 30 frames: 29 leave it just short of the end, and two more carry it past
  // with a frame to spare for rounding.
  tw.frames(29);
  EXPECT_TRUE(anim->isPlaying("Open"));
  tw.frames(2);
  EXPECT_FALSE(anim->isPlaying("Open"));
  EXPECT_FLOAT_EQ(x(), 2) << "the end pose stays after the clip stops";

  anim->play("Open");
  tw.frames(1);
  // The slide covers 2 units in 0.5 s, so one frame from time 0 gives 4/60, about 0.067, rather
  // than the held 2.
  EXPECT_NEAR(x(), 2 * kFrame / 0.5f, 1e-4f) << "a finished clip starts again from time 0";
}

TEST_F(AnimFixture, NameWithoutAClipChangesNothing) {
  clips({slide("A", 1, 0, 1)});
  anim->play("A");
  tw.frames(10);
  anim->play("Missing");
  anim->crossFade("Missing");
  anim->stop("Missing");
  anim->setSpeed("Missing", 5);
  tw.frames(1);
  EXPECT_TRUE(anim->isPlaying("A"));
  // Eleven frames at normal speed show that neither the stop nor the speed of 5 aimed at the
  // missing name reached the running clip.
  EXPECT_NEAR(anim->time("A"), 11 * kFrame, 1e-4f);
  EXPECT_FALSE(anim->isPlaying("Missing"));
  EXPECT_EQ(anim->speed("Missing"), 0);
  EXPECT_EQ(anim->length("Missing"), 0);
  EXPECT_EQ(anim->lastPlayed(), "A");
}

TEST_F(AnimFixture, LargeNegativeSpeedSnapsToTheFirstFrameAndStops) {
  clips({slide("PlayerInBed", 3, 0, 6)});
  anim->play("PlayerInBed");
  tw.run(1.5);
  EXPECT_NEAR(x(), 3, 1e-3f);

  // Mid-clip: at 50x backwards it runs back 0.83 s a frame, so 1.5 s takes two frames.
  anim->setSpeed("PlayerInBed", -50);
  // The clip is still running, so play() keeps its time of 1.5 s and only the new speed changes
  // where it goes.
  anim->play("PlayerInBed");
  tw.frames(1);
  EXPECT_TRUE(anim->isPlaying("PlayerInBed"));
  tw.frames(1);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_FALSE(anim->isPlaying("PlayerInBed"));

  // From rest, with the rig moved away by code: the snap still lands on the first frame.
  obj->transform().setLocalPosition({42, 0, 0});
  anim->play("PlayerInBed");
  EXPECT_TRUE(anim->isPlaying("PlayerInBed"));
  // One frame is enough from rest. Running back from the clip's end at 3 s would take four frames
  // at 0.83 s each.
  tw.frames(1);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_FALSE(anim->isPlaying("PlayerInBed"));
  EXPECT_EQ(anim->speed("PlayerInBed"), -50) << "a state's speed stays until it is changed";

  // The speed of -50 would otherwise still apply to the next start, so it has to be set back by
  // hand. The 3.5 s run then covers the whole 3 s clip.
  anim->setSpeed("PlayerInBed", 1);
  anim->crossFade("PlayerInBed");
  tw.run(3.5);
  EXPECT_FLOAT_EQ(x(), 6) << "back at speed 1 the clip plays forward to its end";
}

TEST_F(AnimFixture, SpeedScalesPlayback) {
  clips({slide("HeadBob", 1, 0, 1, WrapMode::Loop)});
  anim->setSpeed("HeadBob", 0.6f);
  anim->play("HeadBob");
  tw.frames(30);
  // 30 frames are 0.5 s of game time, and at speed 0.6 the clip advances 0.3 s.
  EXPECT_NEAR(anim->time("HeadBob"), 0.3f, 1e-4f);
  EXPECT_NEAR(x(), 0.3f, 1e-4f);
}

TEST_F(AnimFixture, CrossFadeBlendsAndEndsOnTheNewClip) {
  clips({hold("Walk", 5, 1, WrapMode::Loop), hold("Look", 5, 3, WrapMode::Loop)});
  anim->play("Walk");
  tw.frames(1);
  anim->crossFade("Look", 0.3f);
  EXPECT_TRUE(anim->isPlaying("Look"));
  tw.frames(9);  // 0.15 s: half way
  EXPECT_NEAR(anim->weight("Look"), 0.5f, 1e-3f);
  EXPECT_NEAR(anim->weight("Walk"), 0.5f, 1e-3f);
  // Equal weights on poses 1 and 3 average to 2.
  EXPECT_NEAR(x(), 2, 1e-3f);
  // 19 frames in all are about 0.317 s, just past the 0.3 s fade, so the old clip has dropped out.
  tw.frames(10);
  EXPECT_FLOAT_EQ(anim->weight("Look"), 1);
  EXPECT_FALSE(anim->isPlaying("Walk")) << "the faded-out clip stops";
  EXPECT_FLOAT_EQ(x(), 3);
}

TEST_F(AnimFixture, CrossFadeFromRestShowsTheClipPoseWhileItsWeightRises) {
  clips({hold("Sit", 2, 4)});
  anim->crossFade("Sit", 0.5f);
  tw.frames(1);
  // After one frame of a 0.5 s fade the weight is about 0.03; scaling the pose by it would put x
  // near 0.13 instead of 4.
  EXPECT_LT(anim->weight("Sit"), 0.1f);
  EXPECT_FLOAT_EQ(x(), 4) << "a lone clip is not diluted by its fade weight";
}

struct WrapCase {
  WrapMode wrap;
  int frames;
  float expectedX;
  bool playing;
};

// At 75 frames (1.25 s) the modes part: Once rests at 1 and has stopped, Loop is at 0.25 in its
// second pass, PingPong is at 0.75 on the way back. ClampForever holds the end like Once but still
// counts as playing.
TEST(AnimationWrap, ClipTimeFollowsTheWrapMode) {
  // A 1 s clip whose x equals its clip time, sampled after whole frames.
  const WrapCase cases[] = {
      {WrapMode::Once, 15, 0.25f, true},         {WrapMode::Once, 75, 1.0f, false},
      {WrapMode::Loop, 15, 0.25f, true},         {WrapMode::Loop, 75, 0.25f, true},
      {WrapMode::Loop, 150, 0.5f, true},         {WrapMode::PingPong, 75, 0.75f, true},
      {WrapMode::PingPong, 105, 0.25f, true},    {WrapMode::PingPong, 150, 0.5f, true},
      {WrapMode::ClampForever, 15, 0.25f, true}, {WrapMode::ClampForever, 150, 1.0f, true},
  };
  for (const auto& c : cases) {
    // A fresh world for each row keeps time and pose from carrying over.
    TestWorld tw;
    Object* o = tw.create("O");
    auto* a = o->addComponent<Animation>();
    a->clips() = {slide("T", 1, 0, 1, c.wrap)};
    a->play("T");
    tw.frames(c.frames);
    SCOPED_TRACE(std::string(wrapModeName(c.wrap)) + " after " + std::to_string(c.frames) + " frames");
    EXPECT_NEAR(o->transform().localPosition().x, c.expectedX, 1e-3f);
    EXPECT_EQ(a->isPlaying("T"), c.playing);
  }
}

TEST_F(AnimFixture, DefaultClipStartsOnEveryActivation) {
  clips({slide("Idle", 0.5f, 0, 1)});
  // The object was already active when the component was added, so the name set here takes effect
  // at the next switch off and on.
  anim->clip = "Idle";
  obj->setActive(false);
  obj->setActive(true);
  EXPECT_TRUE(anim->isPlaying("Idle"));
  tw.run(1);
  EXPECT_FALSE(anim->isPlaying("Idle"));
  obj->setActive(false);
  obj->setActive(true);
  EXPECT_TRUE(anim->isPlaying("Idle")) << "finished, so it starts again from 0";

  anim->playAutomatically = false;
  // Ends the run started just above, so a clip found playing after the toggle could only have been
  // started by the activation.
  anim->stop();
  obj->setActive(false);
  obj->setActive(true);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimFixture, InactiveObjectIsNotAdvancedAndTimeScaleZeroFreezes) {
  clips({slide("A", 1, 0, 1)});
  anim->play("A");
  tw.frames(6);
  obj->setActive(false);
  tw.frames(30);
  obj->setActive(true);
  // The 30 inactive frames added nothing, and switching off and on kept the clip's place at 0.1 s.
  EXPECT_NEAR(anim->time("A"), 6 * kFrame, 1e-5f);
  tw.time().timeScale = 0;
  tw.frames(30);
  EXPECT_NEAR(anim->time("A"), 6 * kFrame, 1e-5f);
}

}  // namespace
