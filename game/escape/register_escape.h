#pragma once
namespace engine {
class ComponentRegistry;
}

namespace game {

// The exit door, the end scene and the car.
void registerEscapeComponents(engine::ComponentRegistry& registry);

}  // namespace game
