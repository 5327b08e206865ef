#pragma once
// A small house for the movement and look tests: a floor of boxes, the player's capsule with
// its controller, the head and camera with the head-bob clips and the footsteps, the joystick on
// a pixel-scale canvas (1280 x 720), the look pad, the sensitivity holder, and the objects the
// fall death talks to.
#include <string>

#include "engine/core/math.h"
#include "tests/support/test_world.h"

namespace engine {
class Animation;
class AudioSource;
class BoxCollider;
class CharacterController;
class Image;
class TouchPad;
}  // namespace engine

namespace game {
class CameraFollowExample;
class EnemyAIMorga;
class FPSControllerNEW;
class Footsteps;
class Joystick;
class playerCaught;
class playerFallingSound;
class saveSensitivityData;
}  // namespace game

namespace player_test {

using engine::vec2;
using engine::vec3;

struct RigOptions {
  bool touchPadMode = false;
  vec3 feet{0.0f, 0.0f, 0.0f};
  bool withLook = true;
};

class PlayerRig {
 public:
  explicit PlayerRig(RigOptions options = {});

  testing_support::TestWorld tw;
  engine::Object* canvas = nullptr;
  engine::Object* player = nullptr;
  engine::CharacterController* character = nullptr;
  game::FPSControllerNEW* controller = nullptr;
  engine::Object* head = nullptr;
  engine::Object* camera = nullptr;
  game::Footsteps* footsteps = nullptr;
  engine::Animation* headBob = nullptr;
  engine::AudioSource* footstepSource = nullptr;
  game::Joystick* joystick = nullptr;
  engine::Image* knob = nullptr;
  engine::Image* ring = nullptr;
  game::playerFallingSound* wind = nullptr;
  game::EnemyAIMorga* pursuer = nullptr;
  game::playerCaught* caught = nullptr;
  engine::TouchPad* lookPad = nullptr;
  game::CameraFollowExample* look = nullptr;
  game::saveSensitivityData* holder = nullptr;

  // A box collider at `center` of `size`, tagged when `tag` is given.
  engine::BoxCollider* box(const std::string& name, vec3 center, vec3 size, const std::string& tag = "");

  // The centre of the joystick's rest square (pixels).
  vec2 stickCentre() const;
  // The finger's place for a joystick value (joystick mode: the knob follows the finger).
  vec2 stickPoint(vec2 value) const;
  vec3 feet() const;
  float yaw() const;

  void frames(int n = 1) { tw.frames(n); }
  void seconds(double s) { tw.run(s); }

 private:
  void wireAsTheHouseDoes();
};

}  // namespace player_test
