#pragma once
// What one frame draws, worked out without GL: the view, the visible renderers in draw order,
// the lights that count. The GL backend only uploads and issues what this says.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/fog.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/quality.h"

namespace engine {

class Camera;
class MeshRenderer;
class RenderSystem;
class Scene;
struct Material;
struct StaticBatch;

struct DrawItem {
  PrimitiveShape shape;
  mat4 model;
  const Material* material;
  float cameraDistance;  // from the camera to the object's origin, or to the nearest point of a batch
  // Merged geometry drawn in one go (model is then the identity); nullptr for a single shape.
  const StaticBatch* batch = nullptr;
  // The box that holds what is drawn, in the model's axes.
  vec3 boundsCentre{0.0f};
  vec3 boundsHalf{0.5f};
  // The frame's point lights (indices into RenderList::pointLights) whose reach touches this
  // object; the others would add nothing, and each costs every pixel the object covers.
  std::array<std::uint8_t, kMaxPointLights> lights{};
  int lightCount = 0;
};

struct DirectionalLightItem {
  vec3 direction;  // the way the light travels, unit length
  vec3 radiance;   // colour times intensity
};

struct PointLightItem {
  vec3 position;
  vec3 radiance;
  float range;
};

struct RenderList {
  mat4 view{1.0f};
  mat4 projection{1.0f};
  vec3 cameraPosition{0.0f};
  Color clearColor{0, 0, 0, 1};
  Color ambient{0, 0, 0, 1};
  FogSettings fog;
  bool surfacePatterns = true;  // the quality level draws materials' patterns
  // Queue order (lowest first); in one queue opaque before transparent, opaque front to back
  // (cheaper: hidden pixels fail the depth test) and transparent back to front (blending needs it).
  std::vector<DrawItem> items;
  // The strongest directional light, if any; only one lights the scene.
  std::optional<DirectionalLightItem> directional;
  // At most the quality level's budget: the brightest, less those whose reach stays far from
  // the camera.
  std::vector<PointLightItem> pointLights;
};

// Radius of the sphere around the origin that holds the unit-size shape.
float primitiveBoundingRadius(PrimitiveShape shape);
// Half the size of the shape's box in its own axes.
vec3 primitiveHalfExtents(PrimitiveShape shape);

// nullopt when there is no camera to show.
std::optional<RenderList> buildRenderList(const Scene& scene, const RenderSystem& render, float aspect);
// The same for a given camera (tests, or a camera rendered on purpose).
RenderList buildRenderList(const Scene& scene, const RenderSystem& render, const Camera& camera, float aspect);

}  // namespace engine
