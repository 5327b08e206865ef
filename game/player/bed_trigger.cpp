/*
 * Switches the button on and off as the player enters and leaves the trigger; other colliders are
 * ignored.
 */
#include "game/player/bed_trigger.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"

namespace game {

void bedTrigger::onTriggerEnter(engine::Collider& other) {
  if (isPlayer(other)) setActive(button, true);
}

void bedTrigger::onTriggerExit(engine::Collider& other) {
  if (isPlayer(other)) setActive(button, false);
}

void bedTrigger::fields(engine::Fields& f) { LH_FIELD(f, button); }

}  // namespace game
