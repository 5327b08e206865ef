/*
 * Brings the house scene to the point where the player has control, then lets tests work with
 * feet, facing and joystick values instead of raw transforms and pixels. The constructor writes
 * the settings, loads the scene, waits out or skips the opening and collects the components,
 * throwing when a needed piece is missing. Placing and reading the player share one feet offset,
 * so both speak of the same point.
 */
#include "tests/scenario/player_house.h"

#include <stdexcept>

#include "engine/anim/animation.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/touch_pad.h"
#include "engine/physics/character_controller.h"
#include "game/player/camera_follow_example.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/player/joystick.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/start_new_day.h"

namespace player_scenario {

namespace {
engine::Object* at(testing_support::TestWorld& tw, const std::string& path) {
  engine::Object* o = tw.scene().findPath(path);
  if (!o) throw std::runtime_error("the house has no " + path);
  return o;
}
}  // namespace

PlayerHouse::PlayerHouse(const Prepare& prepare) {
  if (prepare) prepare(tw.settings());
  tw.loadScene("Scene");
  player = at(tw, "Player");
  engine::Object* joystickParent = at(tw, "Canvas/Controls/JoystickParent");
  engine::Object* gameController = at(tw, "GameController");
  // The wait gives up after 2400 frames, 40 seconds at 60 a second, and the check below throws if
  // the player is still off by then.
  if (gameController->getComponent<game::startNewDay>()) {
    // The opening hands over control about 22 s in.
    for (int i = 0; i < 60 * 40 && !(player->activeInHierarchy() && joystickParent->activeInHierarchy()); ++i)
      tw.frames(1);
  } else {
    player->setActive(true);
    joystickParent->setActive(true);
  }
  if (!player->activeInHierarchy()) throw std::runtime_error("the player never got control");
  if (auto* ai = at(tw, "MorgaParent")->getComponent<game::EnemyAIMorga>()) ai->setEnabled(false);

  controller = player->getComponent<game::FPSControllerNEW>();
  joystick = at(tw, "Canvas/Controls/JoystickParent/Joystick")->getComponent<game::Joystick>();
  head = at(tw, "Player/CameraShakeAnim");
  camera = at(tw, "Player/CameraShakeAnim/Main Camera");
  footsteps = camera->getComponent<game::Footsteps>();
  headBob = camera->getComponent<engine::Animation>();
  look = camera->getComponent<game::CameraFollowExample>();
  lookPad = at(tw, "Canvas/Controls/LookPad")->getComponent<engine::TouchPad>();
  if (!controller || !joystick || !footsteps || !headBob || !look || !lookPad)
    throw std::runtime_error("the player's components are not wired into the house");
  tw.frames(2);
}

// The player's origin need not be his feet: measure from the bottom of his capsule.
static vec3 feetOffset(engine::Object& player) {
  // With the capsule's centre at height 0 and a height of 2 the offset is -1, so the origin
  // belongs 1 above the floor. Without a capsule the origin itself counts as the feet.
  auto* capsule = player.getComponent<engine::CharacterController>();
  if (!capsule) return vec3(0.0f);
  return capsule->center - vec3(0, capsule->height / 2, 0);
}

// Starts him 5 cm above the spot so the capsule does not begin inside the floor; the 20 frames let
// him drop onto it.
void PlayerHouse::place(vec3 where, float yaw) {
  player->transform().setPositionAndRotation(where - feetOffset(*player) + vec3(0, 0.05f, 0),
                                             engine::quatFromEuler({0, yaw, 0}));
  frames(20);
}

// Half the width scales both axes: in a square 200 wide, a value of 0.6 lies 60 pixels from the
// centre.
vec2 PlayerHouse::stickPoint(vec2 value) const {
  const engine::Rect& r = joystick->defaultRect;
  return vec2(r.x + r.width / 2, r.y + r.height / 2) + value * (r.width / 2);
}

vec3 PlayerHouse::feet() const { return player->transform().position() + feetOffset(*player); }

float PlayerHouse::yaw() const { return engine::wrapAngle(player->transform().eulerAngles().y); }

// Counts the fixed steps that really ran, since a frame need not hold exactly one.
float PlayerHouse::physicsSeconds(int n) {
  auto before = tw.time().fixedStepCount;
  frames(n);
  return float(tw.time().fixedStepCount - before) * engine::Time::kFixedDeltaTime;
}

}  // namespace player_scenario
