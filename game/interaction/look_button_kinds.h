#pragma once
// The three latch buttons by the names the scenes use.
#include "game/interaction/look_buttons.h"
#include "game/interaction/pick_up.h"

namespace game {

class SeeObjects final : public LatchButton<&PickUp::pickUp> {
  COMPONENT_TYPE(SeeObjects)
 protected:
  std::string_view actionKey() const override { return "hand"; }
};

class dropObjects final : public LatchButton<&PickUp::dropObject> {
  COMPONENT_TYPE(dropObjects)
 protected:
  std::string_view actionKey() const override { return "drop"; }
};

class placePlankaHole final : public LatchButton<&PickUp::placeObject> {
  COMPONENT_TYPE(placePlankaHole)
};

}  // namespace game
