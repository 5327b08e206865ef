/*
 * Plays the house in closed loops: read where the player stands or looks, correct it with keys or
 * a finger, run a frame, read again. aimAt and walkTo both steer through hold() and its held_ map,
 * and each lets go of the keys it used before returning, so one can follow the other. Both stop
 * trying after 1200 frames and then judge by the final state.
 */
#include "tests/scenario/look_house.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/scene.h"
#include "game/interaction/look_dispatch.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"

namespace look_scenario {

LookHouse::LookHouse(const Prepare& prepare) : PlayerHouse(prepare) {
  engine::Object* hand = tw.scene().findPath("HandHolder");
  pick = hand ? hand->getComponent<game::PickUp>() : nullptr;
  seeRay = tw.scene().findPath("Player/CameraShakeAnim/Main Camera/SeeRay");
  if (!pick || !seeRay) throw std::runtime_error("the house has no PickUp on a root HandHolder");
}

void LookHouse::hold(const std::string& key, bool down) {
  if (held_[key] == down) return;
  held_[key] = down;
  tw.key(key, down);
}

bool LookHouse::aimAt(engine::Object& target) {
  // A turn step of 1.5 cannot jump this band, which is 2 degrees wide: an error of 2.4 becomes 0.9
  // and the key is let go. A much narrower band could leave the view swinging from side to side.
  constexpr float kClose = 1.0f;  // degrees; a key moves the view 1.5 (turn) or 0.75 (tilt) a frame
  const std::string handler(game::lookEntryFor(target.tag()).handler);
  for (int frame = 0; frame < 60 * 20; ++frame) {
    const vec3 to = target.transform().position() - seeRay->transform().position();
    const float yawError = engine::wrapAngle(glm::degrees(std::atan2(to.x, to.z)) - yaw());
    const float pitchError = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z))) - look->rotationx;
    hold("Right", yawError > kClose);
    hold("Left", yawError < -kClose);
    hold("Up", pitchError > kClose);
    hold("Down", pitchError < -kClose);
    frames(1);
    if (std::abs(yawError) <= kClose && std::abs(pitchError) <= kClose) break;
  }
  for (const char* key : {"Right", "Left", "Up", "Down"}) hold(key, false);
  frames(7);
  return pick->lastHandler() == handler;
}

bool LookHouse::walkTo(float x, float z) {
  constexpr float kArrived = 0.25f;
  const vec2 pushed = stickPoint({0, 0.5f});
  bool stickDown = false;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    const vec3 at = feet();
    const float dx = x - at.x, dz = z - at.z;
    if (std::hypot(dx, dz) < kArrived) break;
    const float yawError = engine::wrapAngle(glm::degrees(std::atan2(dx, dz)) - yaw());
    hold("Right", yawError > 2.0f);
    hold("Left", yawError < -2.0f);
    // Off course by 15 degrees or more he stands and turns, since walking meanwhile would carry
    // him off the straight line.
    const bool go = std::abs(yawError) < 15.0f;
    if (go != stickDown) {
      if (go) {
        tw.touchDown(0, stickPoint({0, 0}));
        frames(1);
        tw.touchMove(0, pushed);
      } else {
        tw.touchUp(0, pushed);
      }
      stickDown = go;
    }
    frames(1);
  }
  if (stickDown) tw.touchUp(0, pushed);
  hold("Right", false);
  hold("Left", false);
  frames(30);
  // Measured again after the stick is up, with twice the arrival radius (0.5) to allow for drift
  // in those 30 frames.
  return std::hypot(x - feet().x, z - feet().z) < 2 * kArrived;
}

void LookHouse::nextDay() {
  auto* end = tw.scene().findPath("GameController")->getComponent<game::endDay>();
  end->startSequence(end->EndDay());
  // Gets past the moment the old day switches the player off; polled earlier, the loop below could
  // find him and the stick still on and end at once.
  tw.run(7.0);
  engine::Object* stick = tw.scene().findPath("Canvas/Controls/JoystickParent");
  for (int i = 0; i < 60 * 40 && !(player->activeInHierarchy() && stick->activeInHierarchy()); ++i) frames(1);
  // She stays out of the way, as on the first morning.
  tw.scene().findPath("MorgaParent")->getComponent<game::EnemyAIMorga>()->setEnabled(false);
  frames(2);
}

}  // namespace look_scenario
