#pragma once
// The game's half of putting a world together: its component types, registered by name for the
// scene files. Call after engine::installEngine.
namespace engine {
class ComponentRegistry;
class World;
}  // namespace engine

namespace game {

// Every game component type, one line per subsystem (idempotent).
void registerGameComponents(engine::ComponentRegistry& registry);
void installGame(engine::World& world);

}  // namespace game
