#pragma once
// Which lamps light what. Every point light is placed in its room (or outdoors); the lamps of
// the camera's room cast shadows; each drawn object then takes, up to the quality level's
// budget, the lamps that add most at it among those allowed to reach it.
#include <vector>

#include "engine/render/render_list.h"

namespace engine {

class RenderSystem;
class Scene;

// An opaque shape of the scene, placed: what can throw a shadow.
struct SceneShape {
  PrimitiveShape shape;
  mat4 model;
  vec3 boundsMin, boundsMax;
};

// Fills list.pointLights, list.shadows and list.cameraRoom from the scene's lights, the
// shadows' casters from `opaque`. Needs list.cameraPosition and list.rooms set.
void collectPointLights(const Scene& scene, const RenderSystem& render, const std::vector<SceneShape>& opaque,
                        RenderList& list);

// Gives every item of the list its lights (at most `budget`, strongest at the item first).
void assignLights(RenderList& list, int budget);

// How much a light adds at the point of an object's box nearest to it, before the surface's
// facing: its brightness times the fall-off the shader applies. 0 once out of reach.
float contributionAt(const PointLightItem& light, vec3 boxMin, vec3 boxMax);

}  // namespace engine
