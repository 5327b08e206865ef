#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
// The spider with the volumes of its room and its sounds, and the rats with their bites.
void registerCreatureComponents(engine::ComponentRegistry& registry);
}  // namespace game
