#pragma once

namespace engine {

class ComponentRegistry;

// Camera, MeshRenderer, Light.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace engine
