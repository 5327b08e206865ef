/*
 * Drags a simulated finger across the look pad and compares the body's turn and the head's tilt
 * with the angle that many pixels should give. Most tests build a LookRig, change fields on its
 * running components, then call drag. Yaw is read from the player's transform; pitch is read from
 * the accumulator rotationx and, in some tests, also from the head's transform, where it has the
 * opposite sign.
 */
#include "game/player/camera_follow_example.h"

#include <gtest/gtest.h>

#include "engine/input/touch_pad.h"
#include "game/player/joystick.h"
#include "game/player/sensitivity.h"
#include "tests/game/player/player_rig.h"

namespace player_test {
namespace {

// Drags a finger on the look pad by `step` pixels a frame for `frames` frames.
void drag(PlayerRig& rig, vec2 step, int frames, int finger = 5) {
  // Start where the whole drag stays inside the pad's zone.
  vec2 at{step.x > 0 ? 560.0f : 1220.0f, step.y > 0 ? 20.0f : 700.0f};
  // An axis that does not move stays near the middle of the pad, which spans x 512 to 1280 and the
  // full height of 720.
  if (step.x == 0) at.x = 900;
  if (step.y == 0) at.y = 360;
  rig.tw.touchDown(finger, at);
  rig.frames(1);
  for (int i = 0; i < frames; ++i) {
    at += step;
    rig.tw.touchMove(finger, at);
    rig.frames(1);
  }
  rig.tw.touchUp(finger, at);
  rig.frames(1);
}

// Wrapped so that looking up reads as a negative angle such as -15, not as 345.
float headPitch(PlayerRig& rig) { return engine::wrapAngle(rig.head->transform().localEulerAngles().x); }

struct LookRig : PlayerRig {
  LookRig() {
    lookPad->scale = 0.02f;
    joystick->setEnabled(false);  // the body stays where it is
  }
};

// Degrees the look turns for `pixels` of drag at YawSpeed 150 and pad scale 0.02.
float yawFor(float pixels, float sensitivity) { return pixels * 0.02f * 150 * 5 * (1.0f / 60) * sensitivity / 150; }

TEST(CameraFollowExample, DragsTurnTheBodyAndTiltTheHead) {
  struct Case {
    const char* what;
    vec2 step;
    float yaw;    // body, degrees
    float pitch;  // rotationx, degrees (positive looks up)
  };
  // yawFor(60, 150) is 60 * 0.02 * 150 * 5 / 60 = 15 degrees. Pitch runs at half the yaw speed, so
  // the same drag upwards gives 7.5.
  const Case cases[] = {
      {"right", {6, 0}, yawFor(60, 150), 0},
      {"left", {-6, 0}, -yawFor(60, 150), 0},
      {"up looks up", {0, 6}, 0, yawFor(60, 150) * 0.5f},
      {"down and right", {4, -8}, yawFor(40, 150), -yawFor(80, 150) * 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LookRig rig;
    float yaw0 = rig.yaw();
    drag(rig, c.step, 10);
    EXPECT_NEAR(engine::wrapAngle(rig.yaw() - yaw0), c.yaw, 1e-3);
    EXPECT_NEAR(rig.look->rotationx, c.pitch, 1e-3);
    EXPECT_NEAR(headPitch(rig), -c.pitch, 1e-3) << "the head pitches by minus rotationx";
  }
}

TEST(CameraFollowExample, PitchStopsAtEightyAndComesBackAtOnce) {
  LookRig rig;
  rig.head->transform().setLocalEulerAngles({0, 30, 0});  // the head's own yaw is kept
  // One drag of 600 pixels is worth 75 degrees, so the second reaches the limit and the rest push
  // against it.
  for (int i = 0; i < 4; ++i) drag(rig, {0, 6}, 100);
  EXPECT_FLOAT_EQ(rig.look->rotationx, 80);
  EXPECT_NEAR(headPitch(rig), -80, 1e-3);
  EXPECT_NEAR(rig.head->transform().localEulerAngles().y, 30, 1e-3);
  EXPECT_NEAR(engine::wrapAngle(rig.head->transform().localEulerAngles().z), 0, 1e-3);

  // An unclamped sum would stand at 300 by now, and taking 7.5 off it would leave the head at the
  // limit. The clamped one must show 72.5.
  drag(rig, {0, -6}, 10);
  EXPECT_NEAR(rig.look->rotationx, 80 - yawFor(60, 150) * 0.5f, 1e-3) << "the clamp holds the accumulator";

  for (int i = 0; i < 4; ++i) drag(rig, {0, -6}, 100);
  EXPECT_FLOAT_EQ(rig.look->rotationx, -80);

  rig.look->rotationx = 0;  // a day end levels the view
  rig.frames(1);
  EXPECT_NEAR(headPitch(rig), 0, 1e-3);
}

TEST(CameraFollowExample, SensitivityScalesTheLook) {
  struct Case {
    float stored;
    float scale;
  };
  // The stored value counts between 10 and 600, so 1000 turns like 600 and 1 turns like 10.
  for (Case c : {Case{150, 1}, Case{300, 2}, Case{75, 0.5f}, Case{600, 4}, Case{1000, 4}, Case{1, 10.0f / 150}}) {
    SCOPED_TRACE(c.stored);
    LookRig rig;
    rig.holder->sliderValue = c.stored;
    float yaw0 = rig.yaw();
    drag(rig, {3, 1}, 10);
    EXPECT_NEAR(engine::wrapAngle(rig.yaw() - yaw0), yawFor(30, 150) * c.scale, 1e-3);
    EXPECT_NEAR(rig.look->rotationx, yawFor(10, 150) * 0.5f * c.scale, 1e-3);
  }
}

TEST(CameraFollowExample, WithItsActiveObjectOffOnlyTheBodyTurns) {
  LookRig rig;
  engine::Object* controls = rig.tw.create("Controls");
  rig.look->playerActive = controls;
  controls->setActive(false);
  float yaw0 = rig.yaw();
  drag(rig, {6, 6}, 10);
  EXPECT_FLOAT_EQ(rig.look->PitchSpeed, 0);
  EXPECT_FLOAT_EQ(rig.look->rotationx, 0);
  EXPECT_NEAR(engine::wrapAngle(rig.yaw() - yaw0), yawFor(60, 150), 1e-3);

  controls->setActive(true);
  drag(rig, {0, 6}, 10);
  // Half of YawSpeed 150, back again once the object is active.
  EXPECT_FLOAT_EQ(rig.look->PitchSpeed, 75);
  EXPECT_NEAR(rig.look->rotationx, yawFor(60, 150) * 0.5f, 1e-3);
}

TEST(CameraFollowExample, WithoutALookPadNothingTurnsAndNothingFails) {
  LookRig rig;
  rig.look->RotateJoystick.reset();
  auto errors = rig.tw.world().errorCount();
  float yaw0 = rig.yaw();
  drag(rig, {6, 6}, 10);
  EXPECT_FLOAT_EQ(rig.yaw(), yaw0);
  EXPECT_FLOAT_EQ(rig.look->rotationx, 0);
  EXPECT_EQ(rig.tw.world().errorCount(), errors);
}

TEST(CameraFollowExample, MissingHolderStopsTheFrame) {
  LookRig rig;
  rig.look->senseHolder.reset();
  float yaw0 = rig.yaw();
  drag(rig, {6, 0}, 10);
  EXPECT_FLOAT_EQ(rig.yaw(), yaw0);
}

// The thumb lands at x 198, left of the pad's edge at 512. LookRig would not do here, because it
// switches the joystick off.
TEST(CameraFollowExample, TheJoystickThumbDoesNotTurnTheView) {
  PlayerRig rig;
  rig.lookPad->scale = 0.02f;
  float yaw0 = rig.yaw();
  rig.tw.touchDown(0, rig.stickCentre());
  rig.frames(1);
  rig.tw.touchMove(0, rig.stickPoint({0.5f, 0}));
  rig.frames(5);
  EXPECT_FLOAT_EQ(rig.yaw(), yaw0);
  EXPECT_FLOAT_EQ(rig.look->rotationx, 0);
}

}  // namespace
}  // namespace player_test
