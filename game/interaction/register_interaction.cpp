#include "game/interaction/register_interaction.h"

#include "engine/core/registry.h"
#include "game/interaction/hand_follow.h"
#include "game/interaction/item_counters.h"
#include "game/interaction/look_button_kinds.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/plank_hole.h"
#include "game/interaction/random_place.h"

namespace game {

void registerInteractionComponents(engine::ComponentRegistry& registry) {
  registry.add<PickUp>();
  registry.add<SeeObjects>();
  registry.add<dropObjects>();
  registry.add<placePlankaHole>();
  registry.add<CountBooks>();
  registry.add<CountKeys>();
  registry.add<RandomKeyPlace>();
  registry.add<RandomKofotPlace>();
  registry.add<RandomDunkPlace>();
  registry.add<handObjectMoves>();
  registry.add<InvinsibleObj>();
  registry.add<placePlanka>();
}

}  // namespace game
