#pragma once
// The bear traps, freeing oneself from them, and the hurt screens.

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerTrapComponents(engine::ComponentRegistry& registry);
}
