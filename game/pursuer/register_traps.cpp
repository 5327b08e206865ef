/*
 * Adds the five bear trap types, BastuTrigger and giljotinTrigger to the registry passed in.
 * registerPursuerComponents already calls this, so a second call on the same registry would repeat
 * them.
 */
#include "game/pursuer/register_traps.h"

#include "engine/core/registry.h"
#include "game/pursuer/bear_trap.h"
#include "game/pursuer/guillotine_trigger.h"
#include "game/pursuer/hurt_screens.h"
#include "game/pursuer/sauna_trigger.h"
#include "game/pursuer/trap_freeing.h"

namespace game {

void registerTrapComponents(engine::ComponentRegistry& registry) {
  registry.add<BearTrap>();
  registry.add<organicBeartrap>();
  registry.add<seeBearTrap>();
  registry.add<removeBeartrap>();
  registry.add<playerInBeartrap>();
  registry.add<BastuTrigger>();
  registry.add<giljotinTrigger>();
}

}  // namespace game
