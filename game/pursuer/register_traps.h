#pragma once
// The house's hazards: the bear traps, freeing oneself from them, the hurt screens, the sauna room, the guillotine.

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerTrapComponents(engine::ComponentRegistry& registry);
}
