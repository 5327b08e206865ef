#include "engine/render/render_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/static_batches.h"

namespace engine {

namespace {

// The six planes of the view volume (ax + by + cz + d >= 0 inside), normalised.
std::array<vec4, 6> frustumPlanes(const mat4& viewProjection) {
  mat4 m = glm::transpose(viewProjection);  // rows of the matrix as columns
  std::array<vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (vec4& p : planes) p /= glm::length(vec3(p));
  return planes;
}

bool sphereVisible(const std::array<vec4, 6>& planes, vec3 centre, float radius) {
  for (const vec4& p : planes)
    if (glm::dot(vec3(p), centre) + p.w < -radius) return false;
  return true;
}

vec3 radianceOf(const Light& light) { return vec3(light.color.r, light.color.g, light.color.b) * light.intensity; }

// How much a point light is likely to add to the view: its brightness, less the farther its
// reach stays from the camera. The budget goes to the most important ones.
float importance(const Light& light, vec3 eye) {
  float gap = std::max(0.0f, glm::distance(eye, light.transform().position()) - light.range);
  float brightness = light.intensity * std::max({light.color.r, light.color.g, light.color.b});
  return brightness / (1.0f + gap);
}

void collectLights(const Scene& scene, const RenderSystem& render, vec3 eye, RenderList& out) {
  const Light* strongest = nullptr;
  std::vector<std::pair<float, const Light*>> points;
  for (const Light* l : scene.findComponents<Light>()) {
    if (!l->isActiveAndEnabled() || l->intensity <= 0) continue;
    if (l->lightType == LightType::Directional) {
      if (!strongest || l->intensity > strongest->intensity) strongest = l;
    } else {
      points.emplace_back(importance(*l, eye), l);
    }
  }
  if (strongest)
    out.directional = DirectionalLightItem{glm::normalize(strongest->transform().forward()), radianceOf(*strongest)};
  std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::size_t budget = std::min<std::size_t>(points.size(), std::size_t(std::max(render.maxPointLights(), 0)));
  for (std::size_t i = 0; i < budget; ++i) {
    const Light& l = *points[i].second;
    out.pointLights.push_back({l.transform().position(), radianceOf(l), l.range});
  }
}

// Whether a light reaching `range` around `light` touches the shape's box: the nearest point of
// the box is found in the object's own axes (clamping there) and measured in the world. A batch
// is touched when one of its pieces is.
bool lightTouches(const DrawItem& item, vec3 light, float range) {
  if (item.batch) {
    for (const auto& [lo, hi] : item.batch->pieceBoxes)
      if (glm::distance2(glm::clamp(light, lo, hi), light) < range * range) return true;
    return false;
  }
  vec3 local = vec3(glm::inverse(item.model) * vec4(light, 1.0f));
  vec3 nearest =
      vec3(item.model *
           vec4(glm::clamp(local, item.boundsCentre - item.boundsHalf, item.boundsCentre + item.boundsHalf), 1.0f));
  return glm::distance2(nearest, light) < range * range;
}

void assignLights(RenderList& out) {
  for (DrawItem& item : out.items) {
    item.lightCount = 0;
    for (std::size_t i = 0; i < out.pointLights.size() && item.lightCount < kMaxPointLights; ++i)
      if (lightTouches(item, out.pointLights[i].position, out.pointLights[i].range))
        item.lights[std::size_t(item.lightCount++)] = static_cast<std::uint8_t>(i);
  }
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
  return {5, 5, 5};
}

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
  out.fog = render.fog;
  out.surfacePatterns = render.surfacePatterns();

  auto planes = frustumPlanes(out.projection * out.view);
  auto band = render.storeys.visibleBand(out.cameraPosition);
  auto renderers = scene.findComponents<MeshRenderer>();
  StaticBatches* batches = render.mergeStaticGeometry ? &render.staticBatches() : nullptr;
  if (batches) {
    batches->sync(renderers, scene.findComponents<Light>());
    for (const StaticBatch& b : batches->batches()) {
      if (b.empty()) continue;
      vec3 centre = 0.5f * (b.boundsMin + b.boundsMax), half = 0.5f * (b.boundsMax - b.boundsMin);
      if (!sphereVisible(planes, centre, glm::length(half))) continue;
      if (band && render.storeys.hidden(*band, b.boundsMin, b.boundsMax)) continue;
      float distance = glm::distance(out.cameraPosition, glm::clamp(out.cameraPosition, b.boundsMin, b.boundsMax));
      out.items.push_back({PrimitiveShape::Box, mat4(1.0f), &b.material, distance, &b, centre, half});
    }
  }
  for (const MeshRenderer* r : renderers) {
    const Material* material = r->firstMaterial();
    if (!r->isActiveAndEnabled() || !material || (batches && batches->merged(r))) continue;
    const Transform& t = r->transform();
    mat4 model = t.localToWorld();
    vec3 centre = vec3(model[3]);
    vec3 s = glm::abs(t.lossyScale());
    float radius = primitiveBoundingRadius(r->shape) * std::max({s.x, s.y, s.z});
    if (!sphereVisible(planes, centre, radius)) continue;
    if (band) {
      vec3 half = primitiveHalfExtents(r->shape), extent{0.0f};
      for (int axis = 0; axis < 3; ++axis) extent += glm::abs(vec3(model[axis]) * half[axis]);
      if (render.storeys.hidden(*band, centre - extent, centre + extent)) continue;
    }
    out.items.push_back({r->shape, model, material, glm::distance(out.cameraPosition, centre), nullptr, vec3(0.0f),
                         primitiveHalfExtents(r->shape)});
  }
  std::stable_sort(out.items.begin(), out.items.end(), [](const DrawItem& a, const DrawItem& b) {
    int qa = a.material->queue(), qb = b.material->queue();
    if (qa != qb) return qa < qb;
    bool ta = a.material->transparent(), tb = b.material->transparent();
    if (ta != tb) return !ta;
    return ta ? a.cameraDistance > b.cameraDistance : a.cameraDistance < b.cameraDistance;
  });

  collectLights(scene, render, out.cameraPosition, out);
  assignLights(out);
  return out;
}

std::optional<RenderList> buildRenderList(const Scene& scene, const RenderSystem& render, float aspect) {
  const Camera* camera = render.displayedCamera(scene);
  if (!camera) return std::nullopt;
  return buildRenderList(scene, render, *camera, aspect);
}

}  // namespace engine
