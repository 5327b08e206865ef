#pragma once
// The player's movement controller. Every physics step it turns the move joystick's value into
// a horizontal velocity with separate forward, backward and sidestep speeds, applies gravity and
// the double-tap jump, keeps the body upright, decides whether a landing after a fall zone kills,
// sets the head-bob speed, and tells the footsteps whether and on what the player walks.
//
// Other components freeze and free the player by writing the three speeds (0 frozen, 5 / 4 / 5
// standing, 1 / 1 / 1 crouched).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class CharacterController;
}

namespace game {

class Joystick;

class FPSControllerNEW final : public engine::Component {
  COMPONENT_TYPE(FPSControllerNEW)

 public:
  engine::Ref<Joystick> moveTouchPad;
  engine::Ref<Joystick> rotateTouchPad;  // optional; without it the device tilt turns the player
  engine::Ref<engine::Object> cameraPivot;
  float forwardSpeed = 4;
  float backwardSpeed = 1;
  float sidestepSpeed = 1;
  float jumpSpeed = 8;
  float inAirMultiplier = 0.25f;
  engine::vec2 rotationSpeed{50.0f, 25.0f};
  float tiltPositiveYAxis = 0.6f;
  float tiltNegativeYAxis = 0.4f;
  float tiltXAxisMinimum = 0.1f;
  engine::vec3 velocity{0.0f};
  bool canJump = true;
  engine::Ref<engine::Object> footstepScriptHolder;
  engine::Ref<engine::Object> headBobAnimHolder;
  bool day2 = false;
  bool day3 = false;
  bool playerCrouch = false;
  bool PlayerIsGrounded = true;
  bool fallTimerStarted = false;
  float timeInAir = 0;
  engine::Ref<engine::Object> soundHolder;
  engine::Ref<engine::Object> FallsoundHolder;
  engine::Ref<engine::Object> morga;
  engine::Ref<engine::Object> Player;
  engine::Ref<engine::Object> checkGround;

  engine::Transform* thisTransform = nullptr;
  engine::Ref<engine::CharacterController> character;

  void start() override;
  void fixedUpdate() override;
  void fields(engine::Fields& f) override;

 private:
  // Scales `move` by the band the joystick value falls in and sets the head-bob speed.
  void applySpeedBand(engine::vec2 p, engine::vec3& move);
  void jumpAndGravity(engine::vec3& move, float dt);
  void afterMove(float dt);
  void fallDeath();
  void rotate(float dt);
  engine::vec2 rotationInput() const;
  void reportWalking();
  void probeGround();
};

}  // namespace game
