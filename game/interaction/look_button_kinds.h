#pragma once
// The three latch buttons by the names the scenes use.
#include "game/interaction/look_buttons.h"
#include "game/interaction/pick_up.h"

namespace game {

class SeeObjects final : public LatchButton<&PickUp::pickUp> {
  COMPONENT_TYPE(SeeObjects)
};

class dropObjects final : public LatchButton<&PickUp::dropObject> {
  COMPONENT_TYPE(dropObjects)
};

class placePlankaHole final : public LatchButton<&PickUp::placeObject> {
  COMPONENT_TYPE(placePlankaHole)
};

}  // namespace game
