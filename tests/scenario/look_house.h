#pragma once
// The real house with the player in control and the look-at loop's handles, played through
// input as a player would: walking with the joystick, turning the view with the look keys, and
// (in the tests) the hand, drop and place buttons.
#include <map>
#include <string>

#include "tests/scenario/player_house.h"

namespace game {
class PickUp;
}

namespace look_scenario {

using engine::vec2;
using engine::vec3;

class LookHouse : public player_scenario::PlayerHouse {
 public:
  explicit LookHouse(const Prepare& prepare = {});

  game::PickUp* pick = nullptr;
  engine::Object* seeRay = nullptr;

  // A look key held down or let go (only changes are sent).
  void hold(const std::string& key, bool down);
  // Turns the view with the look keys until it points at `target`, then lets the loop make a pass
  // or two. True once the loop calls the target's handler.
  bool aimAt(engine::Object& target);
  // Walks with the joystick to (x, z), steering with the look keys. True once he stands there.
  bool walkTo(float x, float z);
  // A day end started directly, as the capture starts it, and the next morning up to the hand-over.
  void nextDay();

 private:
  std::map<std::string, bool> held_;
};

}  // namespace look_scenario
