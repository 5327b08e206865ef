/*
 * Turns crossings of the volume into flags and timers on the EnemyAIMorga that `morga` refers to.
 * The tag of the crossing object decides which flag changes, and objects with neither tag change
 * nothing. The volume keeps no state of its own.
 */
#include "game/pursuer/sauna_trigger.h"

#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

void BastuTrigger::onTriggerEnter(engine::Collider& other) {
  const engine::Object& o = other.object();
  if (o.compareTag("Player")) {
    componentOn<EnemyAIMorga>(morga).playerHiding = true;
  } else if (o.compareTag("morga")) {
    componentOn<EnemyAIMorga>(morga).morgaInBastu = true;
  }
}

void BastuTrigger::onTriggerExit(engine::Collider& other) {
  const engine::Object& o = other.object();
  if (o.compareTag("Player")) {
    componentOn<EnemyAIMorga>(morga).playerHiding = false;
  } else if (o.compareTag("morga")) {
    EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
    // With bastuBomNere set, morgaInBastu stays true through this exit, although the timers still
    // return to 15 and 20.
    if (!her.bastuBomNere) her.morgaInBastu = false;  // the bar is up: she walks out
    her.bastuTimer = kBastuTimer;
    her.bastuDoorTimer = kBastuDoorTimer;
  }
}

void BastuTrigger::fields(engine::Fields& f) { LH_FIELD(f, morga); }

}  // namespace game
