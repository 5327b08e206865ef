/*
 * Adds the render component types, LightFlicker among them, to the caller's registry, with one add
 * call for each type.
 */
#include "engine/render/render_components.h"

#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/light_flicker.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void registerRenderComponents(ComponentRegistry& registry) {
  registry.add<Camera>();
  registry.add<MeshRenderer>();
  registry.add<Light>();
  registry.add<LightFlicker>();
}

}  // namespace engine
