/*
 * Waits until openDoors::carDoorDrops() sets the flag, then counts the timer down by frame time
 * and destroys its own object.
 */
#include "game/doors/car_door.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace game {

void destroyCarDoor::update() {
  if (!destroyBrokenCardorr) return;
  brokenCardoorTimer -= time().deltaTime;
  if (brokenCardoorTimer <= 0) destroy(&object());
}

void destroyCarDoor::fields(engine::Fields& f) {
  LH_FIELD(f, brokenCardoorTimer);
  LH_FIELD(f, destroyBrokenCardorr);
}

}  // namespace game
