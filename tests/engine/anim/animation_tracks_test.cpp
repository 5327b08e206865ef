/*
 * Checks which parts of a scene a clip writes to: position, rotation and scale of the animated
 * object or its descendants, found by path, and float fields of components, found by name. Each
 * test builds a small hierarchy, plays a clip for part of its length and compares the value with
 * the interpolated key. The last test does the same through the animator, which picks its clips as
 * named states.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "tests/engine/anim/clip_builders.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace anim_test;
using testing_support::TestWorld;

namespace {

// Yaw in degrees. A half turn can come out with either sign after wrapping, so the caller compares
// its absolute value.
float yawOf(const Object& o) { return wrapAngle(eulerFromQuat(o.transform().localRotation()).y); }

TEST(AnimationTracks, AnimatedTransformOverridesWhatUpdateWrote) {
  TestWorld tw;
  Object* o = tw.create("Car");
  o->addComponent<Pusher>();
  auto* a = o->addComponent<Animation>();
  a->clips() = {slide("CarForward", 1, 0, 1)};
  a->play("CarForward");
  tw.frames(30);
  // The other component sets x to 100 in every update, so reading 0.5 shows that the animation is
  // applied after update().
  EXPECT_NEAR(o->transform().localPosition().x, 0.5f, 1e-4f);
}

TEST(AnimationTracks, RotationKeysAsEulerAndAsQuaternion) {
  TestWorld tw;
  Object* root = tw.create("Fan");
  Object* blade = tw.create("Blade", root);
  Object* leaf = tw.create("Leaf", tw.create("Hinge", root));
  auto* a = root->addComponent<Animation>();
  AnimationClip c;
  c.name = "Spin";
  // Euler keys turn a whole revolution; quaternion keys take the short way between poses.
  c.tracks.push_back({"Blade", {}, {{0, {0, 0, 0}}, {1, {0, 360, 0}}}, {}, {}});
  c.tracks.push_back({"Hinge/Leaf", {}, {}, {{0, quatFromEuler({0, 0, 0})}, {1, quatFromEuler({0, 90, 0})}}, {}});
  // An empty target means the object that holds the Animation itself; halfway from 1 to 3 its
  // scale is 2.
  c.tracks.push_back({"", {}, {}, {}, {{0, vec3(1)}, {1, vec3(3)}}});
  a->clips() = {c};
  a->play("Spin");
  tw.frames(30);
  EXPECT_NEAR(std::abs(yawOf(*blade)), 180, 0.1f);
  EXPECT_NEAR(yawOf(*leaf), 45, 0.1f);
  EXPECT_NEAR(root->transform().localScale().y, 2, 1e-3f);
  EXPECT_EQ(root->transform().localPosition(), vec3(0)) << "channels without keys are left alone";
}

TEST(AnimationTracks, PropertyTrackDrivesAFloatFieldByName) {
  TestWorld tw;
  Object* root = tw.create("Screen");
  Object* img = tw.create("Black", root);
  auto* fader = img->addComponent<Fader>();
  auto* a = root->addComponent<Animation>();
  AnimationClip c;
  c.name = "FadeOut";
  c.properties.push_back({"Black", "Fader", "alpha", {{0, 1}, {1, 0}}});
  c.properties.push_back({"Black", "Fader", "notAFloat", {{0, 5}, {1, 5}}});  // ignored: not a float
  a->clips() = {c};
  a->play("FadeOut");
  tw.frames(15);
  // 15 frames are a quarter of the 1 s clip, taking alpha from 1 to 0.75.
  EXPECT_NEAR(fader->alpha, 0.75f, 1e-4f);
  EXPECT_EQ(fader->notAFloat, 0);
  tw.run(1.0);
  EXPECT_FLOAT_EQ(fader->alpha, 0);
}

TEST(Animator, PlaysStatesByNameAndStartsInItsDefaultState) {
  TestWorld tw;
  Object* rat = tw.create("Rat");
  // Switched off while it is set up, so that the clips and default state are in place when
  // activation looks for them.
  rat->setActive(false);
  auto* an = rat->addComponent<Animator>();
  an->clips() = {hold("Idle", 1, 0, WrapMode::Loop), slide("Run", 1, 0, 1, WrapMode::Loop)};
  an->defaultState = "Idle";
  rat->setActive(true);
  EXPECT_EQ(an->currentState(), "Idle");
  an->setSpeed("Run", 2);
  an->play("Run");
  an->play("Jump");  // no such state
  EXPECT_EQ(an->currentState(), "Run");
  tw.frames(15);
  // 15 frames at speed 2 play 0.5 s of the clip.
  EXPECT_NEAR(rat->transform().localPosition().x, 0.5f, 1e-4f);
  EXPECT_FALSE(an->isPlaying("Idle"));

  rat->setActive(false);
  rat->setActive(true);
  EXPECT_EQ(an->currentState(), "Idle") << "switched on again, it starts over in the default state";
}

}  // namespace
