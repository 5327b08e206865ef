#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
// The movement, look and sensitivity components.
void registerPlayerComponents(engine::ComponentRegistry& registry);
}  // namespace game
