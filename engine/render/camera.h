#pragma once
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

// A view into the scene. Of all active cameras the one with the highest depth is shown (see
// RenderSystem::displayedCamera); the others still answer projection questions, which is how
// a camera used only for its maths (the pursuer's eye) works.
class Camera final : public Component {
  COMPONENT_TYPE(Camera)
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  Color clearColor{0, 0, 0, 1};

  void fields(Fields& f) override;

  // Width over height of the screen the game is shown on.
  float aspect() const;
  // World to GL eye space. Our world looks along +z; GL's eye looks along -z, so z is flipped.
  mat4 viewMatrix() const;
  mat4 projectionMatrix(float aspect) const;
  // x and y run 0..1 across the view from the bottom left; z is the distance in front of the
  // camera along its view axis, negative behind it (x and y are then mirrored, as projection does).
  vec3 worldToViewportPoint(vec3 world) const { return worldToViewportPoint(world, aspect()); }
  vec3 worldToViewportPoint(vec3 world, float aspect) const;
};

}  // namespace engine
