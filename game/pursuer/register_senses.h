#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
// Her senses, the noise markers, the noise sources and the zones she sets off herself.
void registerSensesComponents(engine::ComponentRegistry& registry);
}  // namespace game
