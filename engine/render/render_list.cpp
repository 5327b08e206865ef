/*
 * Turns a scene and a camera into one frame's RenderList. The view and the render settings are
 * copied first, since the culling and light steps read them from the list. Merged batches and then
 * single renderers are tested against the view volume and the visible storeys, and the survivors
 * are sorted into draw order. Opaque shapes are gathered on the same walk, before culling, as
 * shadow casters. Lights come last, because handing them out needs both the finished items and the
 * collected point lights.
 */
#include "engine/render/render_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/light_selection.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/static_batches.h"

namespace engine {

namespace {

// The six planes of the view volume (ax + by + cz + d >= 0 inside), normalised.
std::array<vec4, 6> frustumPlanes(const mat4& viewProjection) {
  mat4 m = glm::transpose(viewProjection);  // rows of the matrix as columns
  // A point is inside when -w <= x <= w in clip space, and likewise for y and z. So x >= -w
  // becomes row 3 plus row 0, and x <= w becomes row 3 minus row 0.
  std::array<vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // Dividing by the normal's length makes the plane equation give a true distance, which
  // sphereVisible compares with a radius.
  for (vec4& p : planes) p /= glm::length(vec3(p));
  return planes;
}

// Errs towards drawing: a sphere is dropped only when it lies wholly behind one plane, so one just
// outside a corner of the view can still pass.
bool sphereVisible(const std::array<vec4, 6>& planes, vec3 centre, float radius) {
  for (const vec4& p : planes)
    if (glm::dot(vec3(p), centre) + p.w < -radius) return false;
  return true;
}

vec3 radianceOf(const Light& light) { return vec3(light.color.r, light.color.g, light.color.b) * light.intensity; }

// Only one directional light lights the scene: the strongest.
void collectDirectional(const Scene& scene, RenderList& out) {
  const Light* strongest = nullptr;
  for (const Light* l : scene.findComponents<Light>()) {
    if (!l->isActiveAndEnabled() || l->intensity <= 0 || l->lightType != LightType::Directional) continue;
    // The strict comparison keeps the first light found when two are equally strong.
    if (!strongest || l->intensity > strongest->intensity) strongest = l;
  }
  if (strongest)
    out.directional = DirectionalLightItem{glm::normalize(strongest->transform().forward()), radianceOf(*strongest)};
}

}  // namespace

vec3 primitiveHalfExtents(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box:
    case PrimitiveShape::Sphere:
      return {0.5f, 0.5f, 0.5f};
    case PrimitiveShape::Plane:
      return {5, 0, 5};
    case PrimitiveShape::Quad:
      return {0.5f, 0.5f, 0};
    case PrimitiveShape::Cylinder:
    case PrimitiveShape::Capsule:
      return {0.5f, 1, 0.5f};
  }
  // Reached only by a value outside the enum; the large box makes wrongly culling such a shape
  // less likely.
  return {5, 5, 5};
}

vec3 worldReach(const mat4& model, vec3 half) {
  // Absolute values add up each turned axis's share, so the result covers all eight corners. A
  // unit box turned 45 degrees about y reaches 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along x and z.
  return glm::abs(vec3(model[0])) * half.x + glm::abs(vec3(model[1])) * half.y + glm::abs(vec3(model[2])) * half.z;
}

// Half diagonals rounded up, so the sphere never cuts a corner: the box's is sqrt(0.75) = 0.86603,
// given as 0.8661. The capsule shares the cylinder's slightly larger value.
float primitiveBoundingRadius(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box:
      return 0.8661f;
    case PrimitiveShape::Plane:
      return 7.0711f;
    case PrimitiveShape::Cylinder:
    case PrimitiveShape::Capsule:
      return 1.1181f;
    case PrimitiveShape::Sphere:
      return 0.5f;
    case PrimitiveShape::Quad:
      return 0.7072f;
  }
  return 7.0711f;
}

RenderList buildRenderList(const Scene& scene, const RenderSystem& render, const Camera& camera, float aspect) {
  RenderList out;
  out.view = camera.viewMatrix();
  out.projection = camera.projectionMatrix(aspect);
  out.cameraPosition = camera.transform().position();
  out.clearColor = camera.clearColor;
  out.ambient = render.ambientColor;
  out.ambientGround = render.ambientGroundColor;
  out.fog = render.fog;
  out.rooms = render.lightRooms;
  out.surfacePatterns = render.surfacePatterns();

  auto planes = frustumPlanes(out.projection * out.view);
  auto band = render.storeys.visibleBand(out.cameraPosition);
  auto renderers = scene.findComponents<MeshRenderer>();
  StaticBatches* batches = render.mergeStaticGeometry ? &render.staticBatches() : nullptr;
  if (batches) {
    // Must run before batches() and merged() are read below, so that both answer for this frame's
    // renderers, lights and rooms.
    batches->sync(renderers, scene.findComponents<Light>(), out.rooms);
    for (const StaticBatch& b : batches->batches()) {
      if (b.empty()) continue;
      vec3 centre = 0.5f * (b.boundsMin + b.boundsMax), half = 0.5f * (b.boundsMax - b.boundsMin);
      if (!sphereVisible(planes, centre, glm::length(half))) continue;
      if (band && render.storeys.hidden(*band, b.boundsMin, b.boundsMax)) continue;
      // Clamping the camera into the box gives the box's nearest point; a camera inside the box
      // gets distance 0.
      float distance = glm::distance(out.cameraPosition, glm::clamp(out.cameraPosition, b.boundsMin, b.boundsMax));
      // The item points at the batch and its material instead of copying them, so the list must
      // not be used after they change or go away.
      DrawItem item{PrimitiveShape::Box, mat4(1.0f), &b.material, distance, &b};
      item.boundsMin = b.boundsMin;
      item.boundsMax = b.boundsMax;
      out.items.push_back(item);
    }
  }
  std::vector<SceneShape> opaque;  // in view or not, merged or not: shadows come from beyond the view too
  for (const MeshRenderer* r : renderers) {
    const Material* material = r->firstMaterial();
    if (!r->isActiveAndEnabled() || !material) continue;
    const Transform& t = r->transform();
    mat4 model = t.localToWorld();
    vec3 centre = vec3(model[3]);
    vec3 reach = worldReach(model, primitiveHalfExtents(r->shape));
    if (!material->transparent()) opaque.push_back({r->shape, model, centre - reach, centre + reach});
    if (batches && batches->merged(r)) continue;  // drawn with its batch
    vec3 s = glm::abs(t.lossyScale());
    // The largest scale covers any rotation: a box scaled 1 x 3 x 1 gets 0.8661 * 3 = 2.598. The
    // scale is made absolute above because a mirrored object has a negative one.
    float radius = primitiveBoundingRadius(r->shape) * std::max({s.x, s.y, s.z});
    if (!sphereVisible(planes, centre, radius)) continue;
    if (band && render.storeys.hidden(*band, centre - reach, centre + reach)) continue;
    DrawItem item{r->shape, model, material, glm::distance(out.cameraPosition, centre)};
    item.boundsMin = centre - reach;
    item.boundsMax = centre + reach;
    out.items.push_back(item);
  }
  // Stable, so items that tie on queue, transparency and distance keep the order they were added
  // in, batches first, instead of swapping from frame to frame.
  std::stable_sort(out.items.begin(), out.items.end(), [](const DrawItem& a, const DrawItem& b) {
    int qa = a.material->queue(), qb = b.material->queue();
    if (qa != qb) return qa < qb;
    bool ta = a.material->transparent(), tb = b.material->transparent();
    if (ta != tb) return !ta;
    return ta ? a.cameraDistance > b.cameraDistance : a.cameraDistance < b.cameraDistance;
  });

  collectDirectional(scene, out);
  collectPointLights(scene, render, opaque, out);
  // Items refer to point lights by index, so pointLights must be in its final order by now.
  assignLights(out, render.maxPointLights());
  return out;
}

std::optional<RenderList> buildRenderList(const Scene& scene, const RenderSystem& render, float aspect) {
  const Camera* camera = render.displayedCamera(scene);
  if (!camera) return std::nullopt;
  return buildRenderList(scene, render, *camera, aspect);
}

}  // namespace engine
