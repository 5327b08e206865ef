/*
 * Runs the player controller and its helper components in a small physics world and checks where
 * the body ends up, which flags change and how fast the head-bob clips play. A typical test builds
 * a fresh PlayerRig, holds the joystick at a fixed value or moves a finger, steps frames, and then
 * reads the feet position. Speeds are distances divided by the physics time that really passed.
 * Tests that need a fall put a ledge under the player first and let it settle before walking off.
 */
#include "game/player/fps_controller_new.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/player/footsteps.h"
#include "game/player/joystick.h"
#include "game/player/player_falling_sound.h"
#include "game/player/push_rigidbody.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/game/player/player_rig.h"

namespace player_test {
namespace {

float horizontal(vec3 v) { return std::hypot(v.x, v.z); }

// Physics time covered while running `frames` frames.
float physicsSeconds(PlayerRig& rig, int frames) {
  // Counts fixed steps instead of frames, since the two need not line up; a distance divided by
  // frame time could be off by a step.
  auto before = rig.tw.time().fixedStepCount;
  rig.frames(frames);
  return float(rig.tw.time().fixedStepCount - before) * engine::Time::kFixedDeltaTime;
}

// The joystick held still at `value`: the pad itself is switched off so nothing overwrites it.
void hold(PlayerRig& rig, vec2 value) {
  rig.joystick->setEnabled(false);
  rig.joystick->position = value;
}

TEST(FPSControllerNEW, SpeedBandsAndHeadBob) {
  struct Case {
    const char* what;
    vec2 p;
    bool crouch;
    float metresPerSecond;
    float bob;  // head-bob speed; -1: left as it was
    vec3 direction;
  };
  // The larger axis sets the speed: {0.6, 0.1} sidesteps at 5 * 0.6 = 3 m/s, and the smaller axis
  // bends the direction only. Equal axes fall in no band, so that row moves at a plain 1 m/s and
  // leaves the bob speed alone.
  const Case cases[] = {
      {"slight push", {0, 0.2f}, false, 5 * 0.2f, 0.6f, {0, 0, 1}},
      {"0.4 opens the middle band", {0, 0.4f}, false, 5 * 0.4f, 0.7f, {0, 0, 1}},
      {"0.8 opens the top band", {0, 0.8f}, false, 5 * 0.8f, 1.0f, {0, 0, 1}},
      {"full forward", {0.1f, 1.0f}, false, 5 * 1.0f, 1.0f, {0.0995f, 0, 0.995f}},
      {"slight pull back moves at the forward speed", {0, -0.2f}, false, 5 * 0.2f, 0.6f, {0, 0, -1}},
      {"exactly -0.3 is the backward band", {0, -0.3f}, false, 4 * 0.3f, 0.6f, {0, 0, -1}},
      {"pulled back", {0, -0.5f}, false, 4 * 0.5f, 0.6f, {0, 0, -1}},
      {"sideways", {0.6f, 0.1f}, false, 5 * 0.6f, 0.7f, {0.986f, 0, 0.164f}},
      {"sideways left", {-0.9f, 0}, false, 5 * 0.9f, 0.7f, {-1, 0, 0}},
      {"diagonal |x| = |y| is not scaled", {0.5f, 0.5f}, false, 1.0f, -1, {0.7071f, 0, 0.7071f}},
      {"crouched, middle band", {0, 0.5f}, true, 1 * 0.5f, 0.6f, {0, 0, 1}},
      {"crouched, top band", {0, 0.9f}, true, 1 * 0.9f, 0.6f, {0, 0, 1}},
      {"crouched, sideways", {-0.7f, 0}, true, 1 * 0.7f, 0.6f, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRig rig;
    if (c.crouch) {
      // The speeds are lowered here together with the flag, so the crouched rows expect 1 times
      // the push. The flag shows in the bob, which stays at 0.6 where a standing player would get
      // 0.7 or 1.0.
      rig.controller->forwardSpeed = rig.controller->backwardSpeed = rig.controller->sidestepSpeed = 1;
      rig.controller->playerCrouch = true;
    }
    // A value that no band sets, so a bob speed left untouched can be told from one that was
    // written.
    rig.headBob->setSpeed("HeadBobAnimation", 0.123f);
    hold(rig, c.p);
    rig.seconds(0.5);  // up to speed
    vec3 from = rig.feet();
    float t = physicsSeconds(rig, 60);
    vec3 moved = rig.feet() - from;
    EXPECT_NEAR(horizontal(moved) / t, c.metresPerSecond, 0.01f);
    EXPECT_NEAR(moved.y, 0, 1e-3);
    // Every case asks for a sideways or forward push, so the vector has a length to divide by.
    vec3 dir = glm::normalize(vec3(moved.x, 0, moved.z));
    EXPECT_NEAR(dir.x, c.direction.x, 0.01f);
    EXPECT_NEAR(dir.z, c.direction.z, 0.01f);
    EXPECT_FLOAT_EQ(rig.headBob->speed("HeadBobAnimation"), c.bob < 0 ? 0.123f : c.bob);
  }
}

TEST(FPSControllerNEW, MovesAlongItsOwnFacingAndStaysUpright) {
  PlayerRig rig;
  // Pitch and roll must be gone after half a second while the yaw of 90 survives, so a forward
  // push then moves the body along x and not along z.
  rig.player->transform().setEulerAngles({20, 90, -10});  // tipped over, facing +x
  hold(rig, {0, 1});
  rig.seconds(0.5);
  vec3 e = rig.player->transform().eulerAngles();
  EXPECT_NEAR(engine::wrapAngle(e.x), 0, 1e-3);
  EXPECT_NEAR(engine::wrapAngle(e.z), 0, 1e-3);
  EXPECT_NEAR(rig.yaw(), 90, 1e-3);
  vec3 from = rig.feet();
  float t = physicsSeconds(rig, 60);
  EXPECT_NEAR((rig.feet().x - from.x) / t, 5, 0.01f) << "forward is the body's facing";
  EXPECT_NEAR(rig.feet().z - from.z, 0, 0.02f);
}

// No finger and no key is down, so the joystick itself supplies the zero input here, unlike in the
// tests that call hold.
TEST(FPSControllerNEW, AtRestNothingMovesAndTheBobSpeedStays) {
  PlayerRig rig;
  rig.headBob->setSpeed("HeadBobAnimation", 0.42f);
  vec3 from = rig.feet();
  rig.seconds(1.0);
  EXPECT_NEAR(horizontal(rig.feet() - from), 0, 1e-4);
  EXPECT_FLOAT_EQ(rig.headBob->speed("HeadBobAnimation"), 0.42f);
  EXPECT_FALSE(rig.footsteps->isWalking);
  EXPECT_TRUE(rig.controller->PlayerIsGrounded);
}

TEST(FPSControllerNEW, HeadBobSpeedGoesToTheClipOfTheDay) {
  struct Case {
    bool day2, day3;
    const char* clip;
  };
  // With both flags set the second day wins. A push of 0.9 is in the top band, so the chosen clip
  // goes to 1.0 and the other two must keep their 0.5.
  for (Case c : {Case{false, false, "HeadBobAnimation"}, Case{true, false, "HeadBobAnimation2"},
                 Case{false, true, "HeadBobAnimation3"}, Case{true, true, "HeadBobAnimation2"}}) {
    SCOPED_TRACE(c.clip);
    PlayerRig rig;
    rig.controller->day2 = c.day2;
    rig.controller->day3 = c.day3;
    const char* names[] = {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"};
    for (const char* name : names) rig.headBob->setSpeed(name, 0.5f);
    hold(rig, {0, 0.9f});
    rig.frames(2);
    for (const char* name : names)
      EXPECT_FLOAT_EQ(rig.headBob->speed(name), std::string(name) == c.clip ? 1.0f : 0.5f) << name;
  }
}

TEST(FPSControllerNEW, ADoubleTapJumpsOnceUntilTheFingerLifts) {
  PlayerRig rig;
  const vec2 at = rig.stickCentre();
  int takeOffs = 0;
  float highest = 0;
  bool wasGrounded = true;
  // Steps one frame at a time so that no change from ground to air is missed. The last grounded
  // state and the highest point carry over between calls, and 0.05 seconds comes to three frames.
  auto watch = [&](double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      rig.frames(1);
      bool grounded = rig.controller->PlayerIsGrounded;
      if (wasGrounded && !grounded) ++takeOffs;
      wasGrounded = grounded;
      highest = std::max(highest, rig.feet().y);
    }
  };
  // One tap: no jump.
  rig.tw.touchDown(0, at);
  watch(0.05);
  rig.tw.touchUp(0, at);
  watch(0.5);
  EXPECT_EQ(takeOffs, 0);

  // A tap, then a second landing of the finger that stays down.
  auto doubleTap = [&] {
    rig.tw.touchDown(0, at);
    watch(0.05);
    rig.tw.touchUp(0, at);
    watch(0.05);
    rig.tw.touchDown(0, at);
  };

  // Double tap and keep the finger down for two seconds: one jump.
  doubleTap();
  // Two seconds is enough to land again with the finger still down, so a jump that repeated while
  // held would be counted here.
  watch(2.0);
  EXPECT_EQ(takeOffs, 1);
  EXPECT_GT(highest, 1.0f) << "launched at the jump speed";
  EXPECT_TRUE(rig.controller->PlayerIsGrounded);
  EXPECT_FALSE(rig.controller->canJump) << "the finger never lifted";

  // Lift: letting go of a held double tap is no new jump.
  rig.tw.touchUp(0, at);
  watch(1.0);
  EXPECT_EQ(takeOffs, 1);

  // Double tap again: a second jump.
  doubleTap();
  // Lifting shortly after take-off must not disturb the jump; the count covers the whole flight
  // and the landing.
  watch(0.1);
  rig.tw.touchUp(0, at);
  watch(2.0);
  EXPECT_EQ(takeOffs, 2);
}

TEST(FPSControllerNEW, InTheAirOnlyAQuarterOfTheSteeringIsKept) {
  PlayerRig rig;
  // The ledge's top is at 19.5 + 0.5 = 20 and its side at x = 2. The height leaves room to measure
  // the steering before the floor comes near.
  rig.box("Ledge", {0, 19.5f, 0}, {4, 1, 4});
  rig.player->transform().setPosition({0, 20.1f, 1.5f});
  rig.frames(10);
  ASSERT_TRUE(rig.controller->PlayerIsGrounded);
  hold(rig, {1, 0});  // strafe off the ledge's side
  // At most ten seconds of walking; the assertion after it reports a player who never left the
  // ledge.
  for (int i = 0; i < 600 && rig.controller->PlayerIsGrounded; ++i) rig.frames(1);
  ASSERT_FALSE(rig.controller->PlayerIsGrounded);
  hold(rig, {0, 1});  // now push forward while falling
  vec3 from = rig.feet();
  // Twelve frames are about a fifth of a second. At 5 * 0.25 = 1.25 m/s the body drifts roughly
  // 0.25 m forward in that time.
  float t = physicsSeconds(rig, 12);  // still high above the floor
  ASSERT_FALSE(rig.controller->PlayerIsGrounded);
  vec3 moved = rig.feet() - from;
  EXPECT_NEAR(moved.z / t, 5 * 0.25f, 0.01f) << "forward speed x in-air multiplier";
  EXPECT_LT(moved.y, -1.0f);
}

TEST(FPSControllerNEW, DropsKillOnlyAfterAFallZoneAndMoreThanHalfASecondInTheAir) {
  struct Case {
    const char* what;
    float height;  // of the ledge top above the floor
    bool armed;    // a fall zone was entered
    bool dies;
  };
  const Case cases[] = {
      {"a long drop outside a fall zone", 12, false, false},
      {"a long drop after a fall zone", 12, true, true},
      {"a short drop after a fall zone", 2.5f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRig rig;
    // The ledge reaches from z = -4 to z = 0 with its top at the given height, so a player set
    // down at z = -1 walks forward over the edge.
    rig.box("Ledge", {0, c.height - 0.5f, -2}, {4, 1, 4});
    rig.player->transform().setPosition({0, c.height + 0.1f, -1});
    rig.frames(10);
    ASSERT_TRUE(rig.controller->PlayerIsGrounded);
    // Armed after the player has settled, so the small drop onto the ledge does not count as part
    // of the fall.
    rig.controller->fallTimerStarted = c.armed;
    hold(rig, {0, 1});
    // The test keeps its own air time, because the controller's timeInAir stays at zero while no
    // fall zone is armed.
    float airborne = 0;
    bool landed = false, leftLedge = false;
    // The player starts on the ground, so landing counts only after the ledge has been left.
    for (int i = 0; i < 600 && !landed; ++i) {
      rig.frames(1);
      if (!rig.controller->PlayerIsGrounded) {
        leftLedge = true;
        airborne += 1.0f / 60;
      } else if (leftLedge) {
        landed = true;
      }
    }
    ASSERT_TRUE(landed);
    // The pursuer component is disabled in the rig, so these flags show what the landing wrote and
    // not anything she did herself.
    EXPECT_EQ(rig.pursuer->playerFallDeath, c.dies);
    EXPECT_EQ(rig.pursuer->playerGetCaught, c.dies);
    EXPECT_FLOAT_EQ(rig.controller->forwardSpeed, c.dies ? 0 : 5);
    EXPECT_FLOAT_EQ(rig.controller->backwardSpeed, c.dies ? 0 : 4);
    EXPECT_FLOAT_EQ(rig.controller->sidestepSpeed, c.dies ? 0 : 5);
    // A deadly landing clears both the count and the arming. A harmless one in a fall zone leaves
    // both as they are, and the long unarmed drop must last over half a second to prove that
    // height alone does not kill.
    if (c.dies) {
      EXPECT_FLOAT_EQ(rig.controller->timeInAir, 0);
      EXPECT_FALSE(rig.controller->fallTimerStarted);
    } else if (c.armed) {
      EXPECT_GT(rig.controller->timeInAir, 0.15f) << "a harmless drop keeps its count";
      EXPECT_LE(rig.controller->timeInAir, 0.5f);
      EXPECT_TRUE(rig.controller->fallTimerStarted);
    } else {
      EXPECT_FLOAT_EQ(rig.controller->timeInAir, 0) << "unarmed time is not counted";
      EXPECT_GT(airborne, 0.5f);
    }
  }
}

TEST(FPSControllerNEW, AnArmedFallStartsTheWindAndLandingFadesIt) {
  PlayerRig rig;
  rig.box("Ledge", {0, 11.5f, -2}, {4, 1, 4});
  rig.player->transform().setPosition({0, 12.1f, -1});
  rig.frames(10);
  rig.controller->fallTimerStarted = true;
  hold(rig, {0, 1});
  while (rig.controller->PlayerIsGrounded) rig.frames(1);
  // Gives the wind a few frames in the air to start before its flag is read.
  rig.frames(6);
  EXPECT_TRUE(rig.wind->soundPlaying);
  while (!rig.controller->PlayerIsGrounded) rig.frames(1);
  // One more frame after touchdown lets the landing reach the sound.
  rig.frames(1);
  EXPECT_FALSE(rig.wind->soundPlaying) << "on the ground the fall is over";
}

TEST(FPSControllerNEW, TheGroundProbeTellsGravelFromFloor) {
  PlayerRig rig;
  // The three boxes lie end to end from z = 4 to z = 16. Their tops are at 0.05, low enough to
  // step onto from the floor, and each walk stops at a box's middle.
  rig.box("Gravel", {0, -0.45f, 6}, {4, 1, 4}, "grus");
  rig.box("Rug", {0, -0.45f, 10}, {4, 1, 4}, "Untagged");
  rig.box("Boards", {0, -0.45f, 14}, {4, 1, 4}, "golv");
  hold(rig, {0, 1});
  auto walkTo = [&](float z) {
    while (rig.feet().z < z) rig.frames(1);
  };
  // The floor itself is tagged golv, the tag that clears the flag, so the walk starts with it off.
  EXPECT_FALSE(rig.footsteps->walkGrus);
  walkTo(6);
  EXPECT_TRUE(rig.footsteps->walkGrus);
  walkTo(10);
  EXPECT_TRUE(rig.footsteps->walkGrus) << "another tag leaves it";
  walkTo(14);
  EXPECT_FALSE(rig.footsteps->walkGrus);
  EXPECT_TRUE(rig.footsteps->isWalking);
}

TEST(FPSControllerNEW, TheMoveKeysDriveTheJoystick) {
  PlayerRig rig;
  // The joystick stays enabled here, since it is what turns the key into a push; full forward
  // gives 5 m/s.
  rig.tw.key("W", true);
  rig.seconds(0.5);
  vec3 from = rig.feet();
  float t = physicsSeconds(rig, 60);
  EXPECT_NEAR((rig.feet().z - from.z) / t, 5, 0.01f);
  rig.tw.key("W", false);
  rig.frames(2);
  EXPECT_EQ(rig.joystick->position, vec2(0.0f));
}

TEST(FPSControllerNEW, StartsAtThePlayerSpawn) {
  // A bare world takes the place of the rig, which has no spawn object and already runs frames
  // while it is built. The spawn must exist before the controller's first frame, and the old air
  // time of 3 must be wiped by then.
  testing_support::TestWorld tw;
  tw.create("PlayerSpawn")->transform().setPosition({3, 1, -7});
  engine::Object* player = tw.create("Player");
  player->addComponent<engine::CharacterController>();
  auto* c = player->addComponent<game::FPSControllerNEW>();
  c->timeInAir = 3;
  tw.frames(1);
  EXPECT_EQ(player->transform().position(), vec3(3, 1, -7));
  EXPECT_FLOAT_EQ(c->timeInAir, 0);
}

TEST(FPSControllerNEW, TiltTurnsOnlyWithoutARotationPadAndNotWhenLevel) {
  struct Case {
    const char* what;
    vec3 acceleration;
    float yawPerSecond;    // rotationSpeed.x × input
    float pitchPerSecond;  // the pivot tilts by minus rotationSpeed.y × input
  };
  // An x of -0.5 is the neutral hold: -0.8 tips one way and -0.2 the other, both at 12.5 degrees
  // per second. The level row is the exception, as its x of 0 lies even further forward yet gives
  // no tilt.
  const Case cases[] = {
      {"level (a desktop)", {0, 0, -1}, 0, 0},
      {"facing the player upright", {-0.5f, 0, -0.8f}, 0, 0},
      {"tipped back", {-0.8f, 0, -0.6f}, 0, 25 * 0.5f},
      {"tipped forward", {-0.2f, 0, -0.9f}, 0, -25 * 0.5f},
      {"turned right", {-0.5f, 0.55f, -0.6f}, -50 * 0.5f, 0},
      {"turned left turns the other way as fast", {-0.5f, -0.55f, -0.6f}, 50 * 0.5f, 0},
      {"screen facing away: no tilt", {0.8f, 0.55f, -0.6f}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the look, its pad and the sensitivity holder are not created, which leaves the
    // turning to the tilt.
    PlayerRig rig({.withLook = false});
    rig.tw.input().setAcceleration(c.acceleration);
    float yaw0 = rig.yaw();
    float pitch0 = rig.head->transform().localEulerAngles().x;
    float t = physicsSeconds(rig, 60);
    EXPECT_NEAR(engine::wrapAngle(rig.yaw() - yaw0) / t, c.yawPerSecond, 0.05f);
    EXPECT_NEAR(engine::wrapAngle(rig.head->transform().localEulerAngles().x - pitch0) / t, -c.pitchPerSecond, 0.05f);
  }
}

TEST(pushRigidbody, ShovesLooseBodiesButNotFrozenOnes) {
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic" : "loose");
    PlayerRig rig;
    rig.player->addComponent<game::pushRigidbody>();
    // Half the crate's size is 0.3, so it rests on the floor at 0, in the path of a player walking
    // along z.
    auto* crate = rig.box("Crate", {0, 0.3f, 2}, {0.6f, 0.6f, 0.6f});
    auto* body = crate->object().addComponent<engine::Rigidbody>();
    body->isKinematic = kinematic;
    rig.frames(5);
    hold(rig, {0, 1});
    rig.seconds(1.0);
    float z = crate->transform().position().z;
    if (kinematic) {
      EXPECT_NEAR(z, 2, 1e-3);
    } else {
      EXPECT_GT(z, 3.0f);
    }
  }
}

TEST(adForceToBody, APropPushesItselfAwayFromThePlayerHarderTheFartherItIs) {
  PlayerRig rig;
  std::vector<engine::Rigidbody*> bodies;
  // Measured from the feet, the props are about 1.80 m and 2.5 m away, so the farther one gets 500
  // * 2.5 = 1250 N.
  for (float d : {1.0f, 2.0f}) {
    engine::Object* prop = rig.tw.create("Prop");
    prop->transform().setPosition(rig.feet() + vec3(d, 1.5f, 0));
    prop->addComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* body = prop->addComponent<engine::Rigidbody>();
    body->mass = 2;
    // With gravity off, the push is the only thing that gives the prop speed.
    body->useGravity = false;
    prop->addComponent<game::adForceToBody>();
    bodies.push_back(body);
  }
  // Three frames pass, yet the expected speed covers one step of force, so a push repeated on
  // later steps would fail the check.
  rig.frames(3);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    float d = float(i + 1);
    vec3 away = glm::normalize(vec3(d, 1.5f, 0));
    // 500 N per metre of distance, spread over one physics step, on 2 kg.
    float expected = 500 * glm::length(vec3(d, 1.5f, 0)) * engine::Time::kFixedDeltaTime / 2;
    vec3 v = bodies[size_t(i)]->velocity();
    EXPECT_NEAR(glm::length(v), expected, expected * 0.02f);
    EXPECT_NEAR(glm::dot(glm::normalize(v), away), 1, 1e-3);
  }
}

}  // namespace
}  // namespace player_test
