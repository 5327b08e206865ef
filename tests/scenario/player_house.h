#pragma once
// The real house with the player in control: the house scene loaded into a fresh world (fresh
// settings), the opening played through to the hand-over when the day cycle is in the scene
// (else the player and the joystick are switched on as it would), the pursuer's logic off so
// she stays out of the way, and the player put where a test wants him.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "tests/support/test_world.h"

namespace engine {
class Animation;
class SettingsStore;
class TouchPad;
}  // namespace engine

namespace game {
class CameraFollowExample;
class FPSControllerNEW;
class Footsteps;
class Joystick;
}  // namespace game

namespace player_scenario {

using engine::vec2;
using engine::vec3;

class PlayerHouse {
 public:
  // Writes into the fresh settings store before the house is entered (a difficulty, say).
  using Prepare = std::function<void(engine::SettingsStore&)>;
  explicit PlayerHouse(const Prepare& prepare = {});

  testing_support::TestWorld tw;
  engine::Object* player = nullptr;
  game::FPSControllerNEW* controller = nullptr;
  game::Joystick* joystick = nullptr;
  game::Footsteps* footsteps = nullptr;
  engine::Animation* headBob = nullptr;
  game::CameraFollowExample* look = nullptr;
  engine::TouchPad* lookPad = nullptr;
  engine::Object* head = nullptr;
  engine::Object* camera = nullptr;

  // Puts the player's feet at `feet`, facing `yaw` degrees, and lets him settle.
  void place(vec3 feet, float yaw);
  // The finger's place for a joystick value (the knob follows the finger).
  vec2 stickPoint(vec2 value) const;
  vec3 feet() const;
  float yaw() const;
  void frames(int n) { tw.frames(n); }
  // Physics seconds covered by running `n` frames.
  float physicsSeconds(int n);

  // The hall, in front of the exit door, looking into the house.
  static constexpr vec3 kHall{15.0f, 0.0f, 1.6f};
};

}  // namespace player_scenario
