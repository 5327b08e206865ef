#include "game/interaction/register_interaction.h"

#include "engine/core/registry.h"
#include "game/interaction/look_button_kinds.h"
#include "game/interaction/pick_up.h"

namespace game {

void registerInteractionComponents(engine::ComponentRegistry& registry) {
  registry.add<PickUp>();
  registry.add<SeeObjects>();
  registry.add<dropObjects>();
  registry.add<placePlankaHole>();
}

}  // namespace game
