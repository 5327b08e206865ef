#include "game/game_runtime.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry&) {
  // Each subsystem adds its registration call here.
}

void installGame(engine::World&) { registerGameComponents(engine::componentRegistry()); }

}  // namespace game
