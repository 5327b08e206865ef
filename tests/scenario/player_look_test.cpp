// Looking around the real house: drags on the look pad turn the body and tilt the head within
// 80 degrees, at a speed set by the stored look sensitivity.
#include <gtest/gtest.h>

#include "engine/input/touch_pad.h"
#include "game/player/camera_follow_example.h"
#include "game/player/joystick.h"
#include "game/player/sensitivity.h"
#include "tests/scenario/player_house.h"

namespace player_scenario {
namespace {

// A drag across the look pad: `frames` moves of `step` pixels.
void drag(PlayerHouse& h, vec2 from, vec2 step, int frames) {
  // The finger rests for one frame before it moves, and then moves once a frame. Each position is
  // worked out from the start, so the last move and the release are at the same point.
  h.tw.touchDown(3, from);
  h.frames(1);
  for (int i = 1; i <= frames; ++i) {
    h.tw.touchMove(3, from + step * float(i));
    h.frames(1);
  }
  h.tw.touchUp(3, from + step * float(frames));
  h.frames(1);
}

// Wrapped to a signed angle, so looking up reads as -80 and not 280. The sign is the opposite of
// rotationx.
float headPitch(PlayerHouse& h) { return engine::wrapAngle(h.head->transform().localEulerAngles().x); }

TEST(LookInTheHouse, DragsTurnTheBodyAndTiltTheHeadWithinEightyDegrees) {
  PlayerHouse h;
  h.place(PlayerHouse::kHall, 0);
  float yaw0 = h.yaw();
  drag(h, {700, 360}, {8, 0}, 30);
  float turned = engine::wrapAngle(h.yaw() - yaw0);
  EXPECT_GT(turned, 20.0f) << "a drag to the right turns right";
  EXPECT_FLOAT_EQ(h.look->rotationx, 0);

  // Each drag covers 60 times 8, or 480 pixels; six of them push well past the limit.
  for (int i = 0; i < 6; ++i) drag(h, {900, 100}, {0, 8}, 60);
  EXPECT_FLOAT_EQ(h.look->rotationx, 80);
  EXPECT_NEAR(headPitch(h), -80, 1e-3) << "dragging up looks up, no further than 80 degrees";
  // A mere 80 pixels back must show, so whatever was dragged beyond the limit may not be stored
  // up.
  drag(h, {900, 600}, {0, -8}, 10);
  EXPECT_LT(h.look->rotationx, 80) << "and comes down at once";
  for (int i = 0; i < 8; ++i) drag(h, {900, 650}, {0, -8}, 60);
  EXPECT_FLOAT_EQ(h.look->rotationx, -80);
  EXPECT_NEAR(headPitch(h), 80, 1e-3);
}

TEST(LookInTheHouse, Sensitivity300TurnsTwiceAsFarAs150) {
  float turned[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    PlayerHouse h;
    auto* holder = h.tw.scene().findComponents<game::saveSensitivityData>().front();
    EXPECT_FLOAT_EQ(holder->sliderValue, 150) << "a fresh store reads 150";
    holder->sliderValue = i == 0 ? 150.0f : 300.0f;
    h.place(PlayerHouse::kHall, 0);
    float yaw0 = h.yaw();
    // Both turns have to stay under 180 degrees, or wrapAngle would fold the larger one and spoil
    // the ratio. Lengthen this drag with care.
    drag(h, {700, 300}, {6, 2}, 40);
    turned[i] = engine::wrapAngle(h.yaw() - yaw0);
  }
  EXPECT_GT(turned[0], 10.0f);
  EXPECT_NEAR(turned[1], 2 * turned[0], 1e-3);
}

// The finger pushes sideways, so the player sidesteps while his facing has to stay as it was.
TEST(LookInTheHouse, TheThumbOnTheJoystickDoesNotTurnTheView) {
  PlayerHouse h;
  h.place(PlayerHouse::kHall, 0);
  float yaw0 = h.yaw();
  h.tw.touchDown(0, h.stickPoint({0, 0}));
  h.frames(1);
  h.tw.touchMove(0, h.stickPoint({0.9f, 0}));
  h.frames(20);
  h.tw.touchUp(0, h.stickPoint({0.9f, 0}));
  h.frames(1);
  EXPECT_FLOAT_EQ(h.yaw(), yaw0);
  EXPECT_FLOAT_EQ(h.look->rotationx, 0);
}

// Sixty frames are one second. The wide band checks direction and rough speed, not an exact rate.
TEST(LookInTheHouse, TheLookKeysTurnTheView) {
  PlayerHouse h;
  h.place(PlayerHouse::kHall, 0);
  float yaw0 = h.yaw();
  h.tw.key("Left", true);
  h.frames(60);
  h.tw.key("Left", false);
  h.frames(2);
  EXPECT_LT(engine::wrapAngle(h.yaw() - yaw0), -45.0f) << "about 90 degrees a second";
  EXPECT_GT(engine::wrapAngle(h.yaw() - yaw0), -135.0f);
}

}  // namespace
}  // namespace player_scenario
