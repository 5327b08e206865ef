#pragma once
// What one frame draws, worked out without GL: the view, the visible renderers in draw order,
// the lights that count. The GL backend only uploads and issues what this says.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/fog.h"
#include "engine/render/light_rooms.h"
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
  // The object's box in the world, axis-aligned (loose for a turned object; for a batch, the box
  // around all its pieces).
  vec3 boundsMin{0.0f};
  vec3 boundsMax{0.0f};
  // The frame's point lights (indices into RenderList::pointLights) whose reach touches this
  // object; the others would add nothing, and each costs every pixel the object covers.
  std::array<std::uint8_t, kMaxPointLights> lights{};
  int lightCount = 0;
  // The light rooms its box reaches into, one bit each (RenderList::rooms): where an outdoor
  // light must be kept off it. 0 for an object wholly outdoors.
  std::uint32_t rooms = 0;
};

struct DirectionalLightItem {
  vec3 direction;  // the way the light travels, unit length
  vec3 radiance;   // colour times intensity
};

struct PointLightItem {
  vec3 position;
  vec3 radiance;
  float range;
  // Where the light may land: its room (a lamp without shadows), the storey of its room (a lamp
  // whose shadows stop it at the walls), everywhere for a scene without rooms. An outdoor light
  // also keeps out of every room.
  vec3 clipMin{-1e9f};
  vec3 clipMax{1e9f};
  bool outdoor = false;
  int room = -1;    // index into RenderList::rooms, -1 outdoors
  int shadow = -1;  // index into RenderList::shadows, -1 without shadows
};

// An opaque shape within a shadowed light's reach.
struct ShadowCaster {
  PrimitiveShape shape;
  mat4 model;
};

struct ShadowedLight {
  int light;  // index into RenderList::pointLights
  std::vector<ShadowCaster> casters;
  // Changes whenever the light, its reach or anything in it moves: an unchanged revision lets
  // the backend keep the shadow map it drew before.
  std::uint64_t revision = 0;
};

struct RenderList {
  mat4 view{1.0f};
  mat4 projection{1.0f};
  vec3 cameraPosition{0.0f};
  Color clearColor{0, 0, 0, 1};
  Color ambient{0, 0, 0, 1};        // from above
  Color ambientGround{0, 0, 0, 1};  // from below
  FogSettings fog;
  std::vector<LightRoom> rooms;
  int cameraRoom = -1;
  bool surfacePatterns = true;  // the quality level draws materials' patterns
  // Queue order (lowest first); in one queue opaque before transparent, opaque front to back
  // (cheaper: hidden pixels fail the depth test) and transparent back to front (blending needs it).
  std::vector<DrawItem> items;
  // The strongest directional light, if any; only one lights the scene.
  std::optional<DirectionalLightItem> directional;
  // Every active point light, the most important to the view first (bright, and reaching
  // near the camera); each item lists the few of them that light it.
  std::vector<PointLightItem> pointLights;
  // The lamps of the camera's room that cast shadows (at most the quality level's number).
  std::vector<ShadowedLight> shadows;
};

// Radius of the sphere around the origin that holds the unit-size shape.
float primitiveBoundingRadius(PrimitiveShape shape);
// Half the size of the shape's box in its own axes.
vec3 primitiveHalfExtents(PrimitiveShape shape);
// How far a box of half-size `half` reaches along each world axis once placed by `model`.
vec3 worldReach(const mat4& model, vec3 half);

// nullopt when there is no camera to show.
std::optional<RenderList> buildRenderList(const Scene& scene, const RenderSystem& render, float aspect);
// The same for a given camera (tests, or a camera rendered on purpose).
RenderList buildRenderList(const Scene& scene, const RenderSystem& render, const Camera& camera, float aspect);

}  // namespace engine
