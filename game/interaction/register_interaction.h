#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The look-at loop, the held items and their buttons.
void registerInteractionComponents(engine::ComponentRegistry& registry);

}  // namespace game
