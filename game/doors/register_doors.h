/*
 * Declares the one call that registers the door components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerDoorComponents(engine::ComponentRegistry& registry);
}
