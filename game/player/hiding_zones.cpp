/*
 * Trigger events from the physics step become flags on the EnemyAIMorga component, and colliders
 * that are not the player are ignored. Both zones write the same plain playerHiding flag, so the
 * last write wins.
 */
#include "game/player/hiding_zones.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

// The flags are written again on each stay event, so they come back if other code clears them
// while he is inside.
void hideTrigger::onTriggerStay(engine::Collider& other) {
  if (!isPlayer(other)) return;
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  her.playerHiding = her.playerInHole = true;
}

void hideTrigger::onTriggerExit(engine::Collider& other) {
  if (!isPlayer(other)) return;
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  her.playerHiding = her.playerInHole = false;
}

void hideTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, morga);
  LH_FIELD(f, morgaEye);
}

void closePrisonDoorSimple::onTriggerEnter(engine::Collider& other) {
  if (isPlayer(other)) componentOn<EnemyAIMorga>(morga).playerHiding = true;
}

void closePrisonDoorSimple::onTriggerExit(engine::Collider& other) {
  if (isPlayer(other)) componentOn<EnemyAIMorga>(morga).playerHiding = false;
}

void closePrisonDoorSimple::fields(engine::Fields& f) {
  LH_FIELD(f, morga);
  LH_FIELD(f, prisonDoor);
  LH_FIELD(f, doorClosed);
}

}  // namespace game
