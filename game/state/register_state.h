/*
 * Declares the one call that registers the game's state components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerStateComponents(engine::ComponentRegistry& registry);
}
