/*
 * Opens the secret door when something tagged Player enters: it plays the clip, switches the sound
 * object on and destroys doorTrigger once it has been used.
 */
#include "game/doors/secret_door_trigger.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"

namespace game {

void openSecretDoorTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  componentOn<engine::Animation>(door).play("SecretDoorOpen");
  setActive(doorljud, true);
  destroy(doorTrigger.get());
}

void openSecretDoorTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, door);
  LH_FIELD(f, doorljud);
  LH_FIELD(f, doorTrigger);
}

}  // namespace game
