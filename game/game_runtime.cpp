/*
 * Ties the game to an engine world: component types go into the engine's registry, then the world
 * gets its host bridge and the stored quality level.
 */
#include "game/game_runtime.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/common/quality_setting.h"
#include "game/doors/register_doors.h"
#include "game/escape/register_escape.h"
#include "game/host/host_bridge.h"
#include "game/interaction/register_interaction.h"
#include "game/menus/register_menus.h"
#include "game/player/register_player.h"
#include "game/pursuer/register_pursuer.h"
#include "game/state/register_state.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry) {
  // Each subsystem adds its registration call here.
  registerStateComponents(registry);
  registerPursuerComponents(registry);
  registerPlayerComponents(registry);
  registerInteractionComponents(registry);
  registerDoorComponents(registry);
  registerEscapeComponents(registry);
  registerMenuComponents(registry);
}

void installGame(engine::World& world) {
  // This fills the registry engine::componentRegistry() returns, while the next two calls act on
  // the given world.
  registerGameComponents(engine::componentRegistry());
  // Has to be in place before a component reports a state, or changeHostState() only records an
  // error.
  installHostBridge(world);
  applyStoredQualityLevel(world);
}

}  // namespace game
