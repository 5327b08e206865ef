/*
 * Moves the player from the touch pads at each fixed step, with jumping, gravity, turning and
 * death by falling. The pad position becomes a direction, then a speed; jump and gravity are
 * added, and only then does the CharacterController move. What follows uses the result of that
 * move: landing, turning, the walking flag and the ground type for Footsteps. The velocity field
 * holds the jump and fall speed from one step to the next, while the pad's share is worked out
 * afresh.
 */
#include "game/player/fps_controller_new.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "game/common/fall_death_handler.h"
#include "game/common/scene_access.h"
#include "game/player/footsteps.h"
#include "game/player/head_bob.h"
#include "game/player/joystick.h"
#include "game/player/player_falling_sound.h"
#include "game/player/tilt.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

using engine::vec2;
using engine::vec3;

namespace {
constexpr float kDeadlyAirTime = 0.5f;  // seconds airborne after a fall zone
constexpr float kGroundProbeLength = 5.0f;
}  // namespace

void FPSControllerNEW::fields(engine::Fields& f) {
  LH_FIELD(f, moveTouchPad);
  LH_OPTIONAL(f, rotateTouchPad);
  LH_FIELD(f, cameraPivot);
  LH_FIELD(f, forwardSpeed);
  LH_FIELD(f, backwardSpeed);
  LH_FIELD(f, sidestepSpeed);
  LH_FIELD(f, jumpSpeed);
  LH_FIELD(f, inAirMultiplier);
  LH_FIELD(f, rotationSpeed);
  LH_FIELD(f, tiltPositiveYAxis);
  LH_FIELD(f, tiltNegativeYAxis);
  LH_FIELD(f, tiltXAxisMinimum);
  LH_FIELD(f, velocity);
  LH_FIELD(f, canJump);
  LH_FIELD(f, footstepScriptHolder);
  LH_FIELD(f, headBobAnimHolder);
  LH_FIELD(f, day2);
  LH_FIELD(f, day3);
  LH_FIELD(f, playerCrouch);
  LH_FIELD(f, PlayerIsGrounded);
  LH_FIELD(f, fallTimerStarted);
  LH_FIELD(f, timeInAir);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, FallsoundHolder);
  LH_FIELD(f, morga);
  LH_FIELD(f, Player);
  LH_FIELD(f, checkGround);
  LH_FOUND_AT_START(f, character);
}

void FPSControllerNEW::start() {
  timeInAir = 0;
  thisTransform = &transform();
  character = getComponent<engine::CharacterController>();
  // Without a "PlayerSpawn" object the player stays where the scene put him.
  if (engine::Object* spawn = find("PlayerSpawn")) thisTransform->setPosition(spawn->transform().position());
}

void FPSControllerNEW::fixedUpdate() {
  const float dt = time().fixedDeltaTime;
  const vec2 p = moveTouchPad->position;

  vec3 move = thisTransform->transformDirection({p.x, 0.0f, p.y});
  // Upright: pitch, then roll, back to 0; the yaw is the player's facing.
  thisTransform->setEulerAngles({0.0f, thisTransform->eulerAngles().y, 0.0f});
  // Flattened and brought back to length 1, so a tilted body does not slow the walk. The zero
  // check is needed because normalizing a zero vector gives NaN.
  move.y = 0;
  if (glm::length2(move) > 0) move = glm::normalize(move);
  applySpeedBand(p, move);

  jumpAndGravity(move, dt);
  move += velocity;
  // Gravity is added here as a plain speed, apart from the fall speed that builds up in velocity.
  // With gravity.y at -10 and dt 0.02 it pushes 0.2 units down in each step, even when velocity is
  // zero.
  move += engine::physics(world()).gravity();
  character->move(move * dt);

  afterMove(dt);
  if (character->isGrounded()) rotate(dt);
  reportWalking();
  probeGround();
}

// Scales the unit direction by the larger pad axis and sets the head-bob speed. For p = (0, 0.5)
// the speed is half of forwardSpeed and the bob is 0.7, or 0.6 when crouching. The forward bands
// share one speed formula and differ only in the bob.
void FPSControllerNEW::applySpeedBand(vec2 p, vec3& move) {
  const float ax = std::abs(p.x), ay = std::abs(p.y);
  float scale = 1, bob = 0;
  if (ay > ax) {
    if (p.y <= -0.3f) {
      // Pulled back far enough: the backward speed. Slighter pulls move at the forward speed.
      scale = backwardSpeed * ay;
      bob = 0.6f;
    } else if (p.y < 0.4f) {
      scale = forwardSpeed * ay;
      bob = 0.6f;
    } else if (p.y < 0.8f) {
      scale = forwardSpeed * ay;
      bob = playerCrouch ? 0.6f : 0.7f;
    } else {
      scale = forwardSpeed * ay;
      bob = playerCrouch ? 0.6f : 1.0f;
    }
  } else if (ax > ay) {
    scale = sidestepSpeed * ax;
    bob = playerCrouch ? 0.6f : 0.7f;
  } else {
    // Here move keeps its length: 0 at rest, 1 on an exact diagonal.
    return;  // at rest (or exactly diagonal): not scaled, the bob speed stays
  }
  move *= scale;
  componentOn<engine::Animation>(headBobAnimHolder).setSpeed(headBobClip(day2, day3), bob);
}

void FPSControllerNEW::jumpAndGravity(vec3& move, float dt) {
  if (character->isGrounded()) {
    // Taps are read from the rotate pad, or from the move pad when there is no rotate pad.
    Joystick& tapPad = rotateTouchPad ? *rotateTouchPad : *moveTouchPad;
    // The finger must be lifted on the ground before another jump, so one held double tap does not
    // jump again on landing.
    if (!tapPad.IsFingerDown()) canJump = true;
    if (canJump && tapPad.tapCount >= 2) {
      canJump = false;
      // Takes over the current speed so that the run carries into the jump; only the upward part
      // is replaced.
      velocity = character->velocity();
      velocity.y = jumpSpeed;
    }
  } else {
    velocity.y += engine::physics(world()).gravity().y * dt;
    move.x *= inAirMultiplier;
    move.z *= inAirMultiplier;
  }
}

// Must run after the move, since isGrounded() then tells of this step's landing. Landing clears
// velocity, so no fall speed is left over for the next step.
void FPSControllerNEW::afterMove(float dt) {
  if (character->isGrounded()) {
    PlayerIsGrounded = true;
    velocity = vec3(0.0f);
    componentOn<playerFallingSound>(FallsoundHolder).playerFallingNot();
    // The limit itself is not deadly: with dt 0.125, four counted steps give 0.5 and he lives,
    // while a fifth kills.
    if (timeInAir > kDeadlyAirTime) fallDeath();
    return;
  }
  PlayerIsGrounded = false;
  // Only airborne time after a fall zone counts, so ordinary drops never kill.
  if (fallTimerStarted) {
    timeInAir += dt;
    componentOn<playerFallingSound>(FallsoundHolder).playerFalling();
  }
}

// Clearing the timer and the flag first makes this run once per fall; otherwise the next grounded
// step would pass the same test again.
void FPSControllerNEW::fallDeath() {
  timeInAir = 0;
  fallTimerStarted = false;
  componentOn<soundEffects>(soundHolder).playerLandSound();
  auto& pursuer = componentOn<EnemyAIMorga>(morga);
  pursuer.playerGetCaught = true;
  pursuer.playerFallDeath = true;
  componentOn<FallDeathHandler>(Player).startFallingDead();
  // With these at zero, each speed band in applySpeedBand scales the pad's movement to nothing.
  forwardSpeed = 0;
  backwardSpeed = 0;
  sidestepSpeed = 0;
}

// The rotate pad has priority, then the device's tilt; without an input system there is no
// turning.
vec2 FPSControllerNEW::rotationInput() const {
  if (rotateTouchPad) return rotateTouchPad->position;
  engine::InputSystem* input = engine::inputOf(world());
  if (!input) return vec2(0.0f);
  return tiltRotation(input->acceleration(), {tiltPositiveYAxis, tiltNegativeYAxis, tiltXAxisMinimum});
}

void FPSControllerNEW::rotate(float dt) {
  vec2 r = rotationInput() * rotationSpeed * dt;
  if (r == vec2(0.0f)) return;
  // The yaw turns the whole body and the pitch only the camera pivot, so looking up or down does
  // not tilt the walking direction.
  thisTransform->rotate(engine::kUp, r.x, engine::Space::World);
  cameraPivot->transform().rotate(engine::kRight, -r.y, engine::Space::Self);
}

// Height is left out, so a straight fall does not count as walking.
void FPSControllerNEW::reportWalking() {
  vec3 v = character->velocity();
  componentOn<Footsteps>(footstepScriptHolder).isWalking = glm::length(vec2(v.x, v.z)) > 0;
}

// Looks up to 5 units down from checkGround. A miss or an object with another tag leaves walkGrus
// as it was, so the last known ground keeps its sound.
void FPSControllerNEW::probeGround() {
  vec3 from = checkGround->transform().position();
  auto hit = engine::physics(world()).raycast(from, -engine::kUp, kGroundProbeLength);
  if (!hit || !hit->object) return;
  if (hit->object->compareTag("grus"))
    componentOn<Footsteps>(footstepScriptHolder).walkGrus = true;
  else if (hit->object->compareTag("golv"))
    componentOn<Footsteps>(footstepScriptHolder).walkGrus = false;
}

}  // namespace game
