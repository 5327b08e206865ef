/*
 * Drives the on-screen joystick with simulated touches and checks its value, its finger latch, its
 * pictures and its effect on the footsteps. A touch goes in through the test world, a frame lets
 * the joystick read it, and only then are its fields compared. That is why touch down, move and up
 * are each followed by a frame or more: a finger must be latched before its movement counts.
 * Expected pixels derive from the rig's 1280 by 720 screen, and lastFingerId is -1 when no finger
 * is held.
 */
#include "game/player/joystick.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "game/player/footsteps.h"
#include "tests/game/player/player_rig.h"

namespace player_test {
namespace {

// The rest square is 13% of the screen width on a side, so half is 83.2 pixels. That distance from
// the centre is a full deflection of 1.
constexpr float kHalf = 0.065f * 1280;  // half the rest square

TEST(Joystick, RestSquareFollowsTheScreenSize) {
  PlayerRig rig;
  // Both sides are taken from the width, which keeps the area square on a wide screen; only the y
  // offset uses the height. The result is x 115.2, y 64.8 and sides of 166.4.
  const engine::Rect expected{0.09f * 1280, 0.09f * 720, 0.13f * 1280, 0.13f * 1280};
  EXPECT_EQ(rig.joystick->defaultRect, expected);
  for (engine::Image* image : {rig.knob, rig.ring}) {
    engine::Rect r = image->screenRect();
    EXPECT_NEAR(r.x, expected.x, 1e-3);
    EXPECT_NEAR(r.y, expected.y, 1e-3);
    EXPECT_NEAR(r.width, expected.width, 1e-3);
    EXPECT_NEAR(r.height, expected.height, 1e-3);
  }
  EXPECT_EQ(rig.joystick->position, vec2(0.0f));
  // The input system holds its own copy of the rectangle for the move keys, so it has to agree
  // with the joystick's.
  auto stick = rig.tw.input().virtualStick();
  ASSERT_TRUE(stick.has_value()) << "the move keys drive the joystick";
  EXPECT_EQ(*stick, expected);
}

TEST(Joystick, RestSquareFollowsAWindowResize) {
  PlayerRig rig;
  rig.tw.input().setScreenSize(1920, 1080);
  rig.frames(1);
  // The same fractions now give x 172.8, y 97.2 and sides of 249.6.
  const engine::Rect expected{0.09f * 1920, 0.09f * 1080, 0.13f * 1920, 0.13f * 1920};
  EXPECT_EQ(rig.joystick->defaultRect, expected);
  EXPECT_NEAR(rig.knob->screenRect().width, expected.width, 1e-3);
  EXPECT_EQ(*rig.tw.input().virtualStick(), expected);
  // The knob works at its new place.
  vec2 centre{expected.x + expected.width / 2, expected.y + expected.height / 2};
  rig.tw.touchDown(0, centre);
  rig.frames(1);
  // A quarter of the side is 62.4 pixels, half of the new 124.8 half-side, hence 0.5. A stale 83.2
  // would read 0.75.
  rig.tw.touchMove(0, centre + vec2(0, expected.height / 4));
  rig.frames(1);
  EXPECT_NEAR(rig.joystick->position.y, 0.5f, 1e-4);
}

TEST(Joystick, ValueFromTheFingerInBothModes) {
  struct Case {
    const char* what;
    bool padMode;
    // In knob mode the value is measured from the centre, so the landing point does not matter. In
    // pad mode the landing point is the origin: landing at x -40 and moving to 1.6 is 41.6 pixels,
    // or 0.5.
    vec2 down;   // relative to the rest square's centre, pixels
    vec2 moved;  // relative to the centre
    vec2 expected;
  };
  const Case cases[] = {
      {"knob: a touch on the centre reads rest", false, {0, 0}, {0, 0}, {0, 0}},
      {"knob: half way right", false, {0, 0}, {kHalf * 0.5f, 0}, {0.5f, 0}},
      {"knob: up and a little left", false, {10, 10}, {-kHalf * 0.25f, kHalf * 0.75f}, {-0.25f, 0.75f}},
      {"knob: beyond the square clamps each axis", false, {0, 0}, {kHalf * 3, -kHalf * 2}, {1, -1}},
      {"pad: the offset from where the finger landed", true, {-40, 20}, {-40 + kHalf * 0.5f, 20}, {0.5f, 0}},
      {"pad: clamped to one", true, {30, -30}, {30, -30 + kHalf * 1.5f}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRig rig({.touchPadMode = c.padMode});
    const vec2 centre = rig.stickCentre();
    rig.tw.touchDown(0, centre + c.down);
    // This frame latches the finger, and in pad mode fixes the origin, before the move arrives.
    rig.frames(1);
    EXPECT_EQ(rig.joystick->lastFingerId, 0);
    rig.tw.touchMove(0, centre + c.moved);
    rig.frames(1);
    EXPECT_NEAR(rig.joystick->position.x, c.expected.x, 1e-4);
    EXPECT_NEAR(rig.joystick->position.y, c.expected.y, 1e-4);
    if (c.padMode) {
      EXPECT_FLOAT_EQ(rig.knob->alpha(), 0.15f);
    } else {
      // The knob's centre sits under the finger, within the boundary.
      engine::Rect k = rig.knob->screenRect();
      // The expected value is already clamped, so a finger three half-sides out still leaves the
      // knob's centre only 83.2 pixels from home.
      vec2 knobCentre{k.x + k.width / 2, k.y + k.height / 2};
      EXPECT_NEAR(knobCentre.x, centre.x + c.expected.x * kHalf, 1e-3);
      EXPECT_NEAR(knobCentre.y, centre.y + c.expected.y * kHalf, 1e-3);
    }
    rig.tw.touchUp(0, centre + c.moved);
    rig.frames(1);
    EXPECT_EQ(rig.joystick->position, vec2(0.0f));
    EXPECT_EQ(rig.joystick->lastFingerId, -1);
    EXPECT_NEAR(rig.knob->screenRect().x, rig.joystick->defaultRect.x, 1e-3) << "the knob goes home";
    if (c.padMode) {
      EXPECT_FLOAT_EQ(rig.knob->alpha(), 0.025f);
    }
  }
}

TEST(Joystick, TouchesOutsideTheKnobDoNotLatch) {
  PlayerRig rig;
  // 1.2 half-sides is about 99.8 pixels, some 16.6 past the edge of the square. Such a touch must
  // not count as a tap either.
  rig.tw.touchDown(0, rig.stickCentre() + vec2(kHalf * 1.2f, 0));
  rig.frames(2);
  EXPECT_EQ(rig.joystick->lastFingerId, -1);
  EXPECT_EQ(rig.joystick->position, vec2(0.0f));
  EXPECT_EQ(rig.joystick->tapCount, 0);
}

// Each axis has its own dead zone and reads 0 inside it. Without normalize, a value outside passes
// unchanged; with it, the remaining range is stretched back to 0..1 and keeps its sign. For a zone
// of 0.2, 0.5 becomes (0.5 - 0.2) / 0.8 = 0.375, and -0.6 becomes -0.5.
TEST(Joystick, DeadZoneAndNormalize) {
  struct Case {
    vec2 deadZone;
    bool normalize;
    vec2 value;
    vec2 expected;
  };
  const Case cases[] = {
      {{0.2f, 0.2f}, false, {0.1f, 0.5f}, {0, 0.5f}},     {{0.2f, 0.2f}, true, {0.1f, 0.5f}, {0, 0.375f}},
      {{0.2f, 0.2f}, true, {-0.6f, 1.0f}, {-0.5f, 1.0f}}, {{0.0f, 0.3f}, true, {0.25f, -0.25f}, {0.25f, 0}},
      {{0.0f, 0.0f}, true, {0.4f, -0.7f}, {0.4f, -0.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value.x << ", " << c.value.y << " normalize " << c.normalize);
    PlayerRig rig;
    rig.joystick->deadZone = c.deadZone;
    rig.joystick->normalize = c.normalize;
    rig.tw.touchDown(0, rig.stickCentre());
    rig.frames(1);
    rig.tw.touchMove(0, rig.stickPoint(c.value));
    rig.frames(1);
    EXPECT_NEAR(rig.joystick->position.x, c.expected.x, 1e-4);
    EXPECT_NEAR(rig.joystick->position.y, c.expected.y, 1e-4);
  }
}

// A tap is counted when the finger lands, and the count lives only as long as the window. The last
// tap must therefore read 1, not 3.
TEST(Joystick, TapsInOneWindowCountUpAndTheWindowCloses) {
  PlayerRig rig;
  const vec2 at = rig.stickCentre();
  auto tap = [&] {
    rig.tw.touchDown(0, at);
    rig.frames(1);
    rig.tw.touchUp(0, at);
    rig.frames(1);
  };
  tap();
  EXPECT_EQ(rig.joystick->tapCount, 1);
  EXPECT_GT(rig.joystick->tapTimeWindow, 0.0f);
  tap();
  EXPECT_EQ(rig.joystick->tapCount, 2) << "second tap inside 0.3 s";
  rig.seconds(0.35);
  EXPECT_EQ(rig.joystick->tapCount, 0) << "the window ran out";
  tap();
  EXPECT_EQ(rig.joystick->tapCount, 1);
}

TEST(Joystick, APadThatLatchesAFingerTakesItFromTheOthers) {
  PlayerRig rig;
  // A second pad, in pad mode with its zone set by the scene (no picture).
  engine::Object* second = rig.tw.create("SecondPad", rig.canvas);
  second->addComponent<engine::Image>();
  auto* other = second->addComponent<game::Joystick>();
  other->touchPad = true;
  // This zone spans x 700 to 1000 and y 100 to 400, well clear of the first pad's square, so a
  // finger is never inside both.
  other->touchZone = {700, 100, 300, 300};
  other->joystickRing = rig.ring;
  // Gives the new pad a frame to start up before any finger lands.
  rig.frames(1);

  rig.tw.touchDown(0, rig.stickCentre());
  rig.frames(1);
  ASSERT_EQ(rig.joystick->lastFingerId, 0);
  EXPECT_EQ(other->lastFingerId, -1);

  // The finger never lifts: a pad in pad mode latches a finger that slides into its zone, and the
  // previous holder must give it up and return to rest.
  rig.tw.touchMove(0, {850, 250});  // drag the same finger into the second pad's zone
  rig.frames(1);
  EXPECT_EQ(other->lastFingerId, 0);
  EXPECT_EQ(rig.joystick->lastFingerId, -1) << "told by LatchedFinger";
  EXPECT_EQ(rig.joystick->position, vec2(0.0f));
  // Extra frames show the handover is stable and the two pads do not pass the finger back and
  // forth.
  rig.frames(2);
  EXPECT_EQ(rig.joystick->lastFingerId, -1) << "the finger is off the knob: it stays with the other pad";

  // A second finger on the knob latches there and leaves the first with the other pad.
  rig.tw.touchDown(1, rig.stickCentre());
  rig.frames(1);
  EXPECT_EQ(rig.joystick->lastFingerId, 1);
  EXPECT_EQ(other->lastFingerId, 0);
}

// havestopped makes the stop happen once per release. It is false while the stick is held and set
// when the finger goes, so idle frames leave the head bob to whoever plays it.
TEST(Joystick, LetGoStopsTheFootstepsOnceAndThenLeavesThemAlone) {
  PlayerRig rig;
  rig.tw.touchDown(0, rig.stickCentre());
  rig.frames(1);
  rig.tw.touchMove(0, rig.stickPoint({0, 0.9f}));
  rig.seconds(1.0);
  EXPECT_TRUE(rig.headBob->isPlaying("HeadBobAnimation")) << "walking bobs the head";
  EXPECT_FALSE(rig.joystick->havestopped);

  rig.tw.touchUp(0, rig.stickPoint({0, 0.9f}));
  rig.frames(1);
  EXPECT_TRUE(rig.joystick->havestopped);
  EXPECT_FALSE(rig.headBob->isPlaying("HeadBobAnimation")) << "let go: stopped";

  // Nothing stops it again while no finger is down: a clip started now keeps playing.
  rig.headBob->play("HeadBobAnimation");
  // A full second of idle frames would expose a stop repeated on each update.
  rig.seconds(1.0);
  EXPECT_TRUE(rig.headBob->isPlaying("HeadBobAnimation"));

  // The next walk and release stop it once more.
  rig.tw.touchDown(0, rig.stickCentre());
  rig.frames(1);
  rig.tw.touchMove(0, rig.stickPoint({0, 0.9f}));
  // Holding the stick again clears havestopped; otherwise this second release would leave the bob
  // running.
  rig.seconds(0.5);
  rig.tw.touchUp(0, rig.stickPoint({0, 0.9f}));
  rig.frames(1);
  EXPECT_FALSE(rig.headBob->isPlaying("HeadBobAnimation"));
}

}  // namespace
}  // namespace player_test
