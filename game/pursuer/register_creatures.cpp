/*
 * Adds eight spider types and two rat types to the registry passed in. A rat needs both of its
 * types: ratController moves it, and ratBite sits on the bite volume and refers back to it.
 */
#include "game/pursuer/register_creatures.h"

#include "engine/core/registry.h"
#include "game/pursuer/rat_controller.h"
#include "game/pursuer/spider_controll.h"
#include "game/pursuer/spider_triggers.h"

namespace game {

void registerCreatureComponents(engine::ComponentRegistry& registry) {
  registry.add<spiderControll>();
  registry.add<spiderSoundEffects>();
  registry.add<spiderTrigger>();
  registry.add<spiderHuntPlayer>();
  registry.add<spiderHitPlayer>();
  registry.add<playerLeaveSpider>();
  registry.add<SpiderBackoff>();
  registry.add<resetSpider>();
  registry.add<ratController>();
  registry.add<ratBite>();
}

}  // namespace game
