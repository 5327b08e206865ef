/*
 * Declares the call that adds the menu components to a registry.
 */
#pragma once
namespace engine {
class ComponentRegistry;
}

namespace game {

void registerMenuComponents(engine::ComponentRegistry& registry);

}  // namespace game
