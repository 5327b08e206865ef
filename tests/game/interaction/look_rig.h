#pragma once
// A small stage for the look-at loop: PickUp on a hand holder with every object it shows and
// hides, a view ray from the origin along +z, and helpers to lay items in front of it.
#include <string>

#include "engine/core/math.h"
#include "tests/support/test_world.h"

namespace engine {
class Button;
}

namespace game {
class PickUp;
}

namespace look_rig {

using engine::vec3;

class LookRig {
 public:
  LookRig();

  testing_support::TestWorld tw;
  game::PickUp* pick = nullptr;
  engine::Object* hand = nullptr;
  engine::Object* seeRay = nullptr;
  engine::Object* dropPoint = nullptr;
  engine::Object* dropPointPlanka = nullptr;
  engine::Object* pickUpButton = nullptr;
  engine::Object* mittenRing = nullptr;
  engine::Object* dropButton = nullptr;
  engine::Object* placeButton = nullptr;

  // A box tagged `tag` whose near face is `distance` ahead of the view.
  engine::Object* ahead(const std::string& name, const std::string& tag, float distance, int layer = 0);
  engine::Object* nameText(const char* name);
  engine::Object* hintText(const char* name);
  engine::Object* model(const char* model);
  bool anyNameTextShown();
  // Runs frames until the loop has made `passes` more passes (each pass moves the hint clock).
  void passes(int count) { tw.frames(count * 3 + 1); }
  // Clips started since the world began.
  std::vector<std::string> clipsStarted();
};

}  // namespace look_rig
