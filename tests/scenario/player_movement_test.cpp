// The player walking the real house with a finger on the joystick: the speed bands, the head
// bob, the footsteps, the double-tap jump and the deadly fall.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/player/joystick.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"
#include "tests/scenario/player_house.h"

namespace player_scenario {
namespace {

// The joystick's value for a finger at `raw` of the way out, after its dead zone.
float afterDeadZone(const game::Joystick& j, float raw, float dead) {
  // With a dead zone of 0.2, a raw 0.6 becomes 0.4 / 0.8 = 0.5, and -0.6 becomes -0.5; copysign
  // puts the direction back. Without normalize the raw value passes unchanged once it is out of
  // the zone.
  if (std::abs(raw) < dead) return 0;
  return j.normalize ? std::copysign((std::abs(raw) - dead) / (1 - dead), raw) : raw;
}

// Counts the floor steps started from the camera since the world began. It is a running total, so
// callers take the difference between two readings.
std::size_t footfalls(PlayerHouse& h) {
  std::size_t n = 0;
  for (const auto& s : engine::AudioSystem::of(h.tw.world()).nullBackend()->started())
    if (s.label.owner == h.camera->path() && s.label.clip.rfind("step_floor_", 0) == 0) ++n;
  return n;
}

TEST(PlayerInTheHouse, AFingerOnTheJoystickWalksAtTheBandedSpeeds) {
  struct Case {
    const char* what;
    vec2 finger;  // of the way from the centre to the edge of the rest square
    float bob;
    vec3 from;  // a clear stretch of the hall floor in that direction
  };
  const vec3 hall = PlayerHouse::kHall;
  const Case cases[] = {
      {"a slight push", {0, 0.3f}, 0.6f, hall},
      {"half way", {0, 0.6f}, 0.7f, hall},
      {"all the way", {0, 1.0f}, 1.0f, hall},
      {"pulled back", {0, -0.7f}, 0.6f, hall + vec3(0, 0, 6.5f)},
      {"sideways", {0.8f, 0.1f}, 0.7f, {11.2f, 0, 3.5f}},
  };
  // One house serves all the cases, which saves playing the opening each time; place() gives each
  // case its own starting spot and facing.
  PlayerHouse h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.place(c.from, 0);
    const vec2 p{afterDeadZone(*h.joystick, c.finger.x, h.joystick->deadZone.x),
                 afterDeadZone(*h.joystick, c.finger.y, h.joystick->deadZone.y)};
    // The stronger axis alone decides the speed, and a tie counts as forward or back. The backward
    // speed applies from -0.3 down, so a weaker pull is reckoned with the forward speed. The
    // speeds are read from the controller, so tuning them does not break the test.
    const bool sideways = std::abs(p.x) > std::abs(p.y);
    const float speed = sideways       ? h.controller->sidestepSpeed * std::abs(p.x)
                        : p.y <= -0.3f ? h.controller->backwardSpeed * std::abs(p.y)
                                       : h.controller->forwardSpeed * std::abs(p.y);

    h.tw.touchDown(0, h.stickPoint({0, 0}));
    h.frames(1);
    h.tw.touchMove(0, h.stickPoint(c.finger));
    // Twelve frames let the push take hold, so the measured stretch below holds steady walking
    // only.
    h.frames(12);
    EXPECT_NEAR(h.joystick->position.x, p.x, 1e-4);
    EXPECT_NEAR(h.joystick->position.y, p.y, 1e-4);
    vec3 from = h.feet();
    float t = h.physicsSeconds(60);
    vec3 moved = h.feet() - from;
    // Distance over physics time, not over frames, because the player moves in fixed steps. Height
    // is left out here and checked on its own.
    EXPECT_NEAR(std::hypot(moved.x, moved.z) / t, speed, 0.02f);
    EXPECT_NEAR(moved.y, 0, 0.01f) << "on the floor";
    // The player faces yaw 0, so joystick up is +z in the house and both angles are measured from
    // the same axis.
    EXPECT_NEAR(std::atan2(moved.x, moved.z), std::atan2(p.x, p.y), 0.01f) << "along the push";
    EXPECT_FLOAT_EQ(h.headBob->speed("HeadBobAnimation"), c.bob);
    EXPECT_TRUE(h.headBob->isPlaying("HeadBobAnimation"));
    h.tw.touchUp(0, h.stickPoint(c.finger));
    // Lets him come to rest before the next case moves him.
    h.frames(30);
  }
}

// The second walk shows that the stop on release works again after it has been used once.
TEST(PlayerInTheHouse, FootstepsSoundWhileWalkingAndStopOncePerRelease) {
  PlayerHouse h;
  h.place(PlayerHouse::kHall, 0);
  for (int walk = 0; walk < 2; ++walk) {
    SCOPED_TRACE(walk);
    // Taken anew for each walk, so footfalls from the bob started by hand below are not counted as
    // walking.
    std::size_t before = footfalls(h);
    h.tw.touchDown(0, h.stickPoint({0, 0}));
    h.frames(1);
    h.tw.touchMove(0, h.stickPoint({0, 0.6f}));
    h.frames(60);
    EXPECT_TRUE(h.footsteps->isWalking);
    EXPECT_TRUE(h.headBob->isPlaying("HeadBobAnimation"));
    EXPECT_GE(footfalls(h) - before, 2u) << "the head bob's footfalls play the floor steps";

    h.tw.touchUp(0, h.stickPoint({0, 0.6f}));
    h.frames(1);
    EXPECT_FALSE(h.headBob->isPlaying("HeadBobAnimation"));
    // Stopped once: a bob started now runs on while no finger is down.
    h.headBob->play("HeadBobAnimation");
    h.frames(60);
    EXPECT_TRUE(h.headBob->isPlaying("HeadBobAnimation"));
    // Ends the bob started by hand, so the next walk has to start its own.
    h.headBob->stop();
    h.place(PlayerHouse::kHall, 0);
  }
}

TEST(PlayerInTheHouse, ADoubleTapOnTheJoystickJumpsOnce) {
  PlayerHouse h;
  h.place(PlayerHouse::kHall + vec3(0, 0, 3), 0);
  const vec2 at = h.stickPoint({0, 0});
  int takeOffs = 0;
  float top = h.feet().y;
  bool grounded = true;
  // Steps one frame at a time, because a take-off is the change from grounded to not grounded and
  // could be missed between longer runs. It also keeps the highest point reached.
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      h.frames(1);
      if (grounded && !h.controller->PlayerIsGrounded) ++takeOffs;
      grounded = h.controller->PlayerIsGrounded;
      top = std::max(top, h.feet().y);
    }
  };
  const float floor = h.feet().y;
  // Press, lift and press again at three-frame steps put the second press a tenth of a second
  // after the first. Holding it for 120 frames, two seconds, leaves time to land and would reveal
  // a jump that repeats under a resting finger.
  h.tw.touchDown(0, at);
  run(3);
  h.tw.touchUp(0, at);
  run(3);
  h.tw.touchDown(0, at);
  run(120);  // the finger stays down
  EXPECT_EQ(takeOffs, 1);
  EXPECT_GT(top - floor, 0.5f);
  EXPECT_TRUE(h.controller->PlayerIsGrounded);
  h.tw.touchUp(0, at);
  run(60);
  EXPECT_EQ(takeOffs, 1) << "no second jump without a second double tap";
}

// Both runs make the same drop and differ only in the flag, so the height of the fall alone cannot
// be what kills.
TEST(PlayerInTheHouse, OnlyADropAfterAFallZoneKills) {
  // Off the back of the roof into the yard: more than ten metres.
  for (bool armed : {false, true}) {
    SCOPED_TRACE(armed ? "after a fall zone" : "no fall zone");
    PlayerHouse h;
    h.place({5.0f, 10.6f, 18.0f}, 0);
    ASSERT_TRUE(h.controller->PlayerIsGrounded) << "standing on the roof";
    h.controller->fallTimerStarted = armed;  // what entering a fall zone does
    // PlayerHouse has switched this component off, but its flags can still be set and read.
    auto* pursuer = h.tw.scene().findPath("MorgaParent")->getComponent<game::EnemyAIMorga>();
    h.tw.touchDown(0, h.stickPoint({0, 0}));
    h.frames(1);
    h.tw.touchMove(0, h.stickPoint({0, 1}));
    float airborne = 0;
    bool left = false;
    // He is grounded at first while he walks to the edge, so the loop ends only on ground reached
    // after leaving it. 600 frames, ten seconds, is the limit if he never lands.
    for (int i = 0; i < 600; ++i) {
      h.frames(1);
      if (!h.controller->PlayerIsGrounded) {
        left = true;
        airborne += 1.0f / 60;
      } else if (left) {
        break;
      }
    }
    h.tw.touchUp(0, h.stickPoint({0, 1}));
    h.frames(1);
    EXPECT_GT(airborne, 0.5f);
    EXPECT_LT(h.feet().y, 1.0f) << "down in the yard";
    EXPECT_EQ(pursuer->playerFallDeath, armed);
    EXPECT_EQ(pursuer->playerGetCaught, armed);
    // A deadly landing takes away his speed; after the harmless one both speeds still have their
    // value of 5.
    EXPECT_FLOAT_EQ(h.controller->forwardSpeed, armed ? 0 : 5);
    EXPECT_FLOAT_EQ(h.controller->sidestepSpeed, armed ? 0 : 5);
    // Cleared by the landing in either case, so one fall zone does not arm a later drop.
    EXPECT_FALSE(h.controller->fallTimerStarted);
    EXPECT_TRUE(h.footsteps->walkGrus) << "the yard is gravel";
    // The capture passes the death on to the day's end over the following frames, so the result is
    // read a little later.
    h.tw.run(0.3);
    auto* dayEnd = h.tw.scene().findPath("GameController")->getComponent<game::endDay>();
    ASSERT_NE(dayEnd, nullptr);
    EXPECT_EQ(dayEnd->enDayStart, armed) << "the movement hands a deadly landing to the capture, which ends the day";
  }
}

}  // namespace
}  // namespace player_scenario
