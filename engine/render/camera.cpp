#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

void Camera::fields(Fields& f) {
  f("fieldOfView", fieldOfView);
  f("nearClipPlane", nearClipPlane);
  f("farClipPlane", farClipPlane);
  f("depth", depth);
  f("clearColor", clearColor);
}

float Camera::aspect() const {
  const RenderSystem* render = renderOf(world());
  return render ? render->viewportAspect() : RenderSystem::kDefaultAspect;
}

mat4 Camera::viewMatrix() const {
  // Scale is ignored: a scaled parent must not squash the view.
  mat4 cameraToWorld = glm::translate(mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  mat4 flipZ = glm::scale(mat4(1.0f), vec3(1, 1, -1));
  return flipZ * glm::inverse(cameraToWorld);
}

mat4 Camera::projectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

vec3 Camera::worldToViewportPoint(vec3 world, float aspect) const {
  vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  float z = local.z;
  // A point exactly in the camera plane has no projection; nudge it so the result stays finite.
  float w = std::abs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
  float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  float ndcX = local.x / (w * tanHalf * aspect);
  float ndcY = local.y / (w * tanHalf);
  return {0.5f + 0.5f * ndcX, 0.5f + 0.5f * ndcY, z};
}

}  // namespace engine
