/*
 * Filters move requests and passes them to the physics world, or shifts the object directly when
 * there is none.
 */
#include "engine/physics/character_controller.h"

#include <cmath>

#include "engine/physics/physics_world.h"

namespace engine {

void CharacterController::fields(Fields& f) {
  f("center", center);
  f("height", height);
  f("radius", radius);
  f("stepOffset", stepOffset);
  f("slopeLimit", slopeLimit);
  f("skinWidth", skinWidth);
  f("minMoveDistance", minMoveDistance);
}

CollisionFlags CharacterController::move(vec3 delta) {
  if (!isActiveAndEnabled()) return CollisionFlags::None;
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) return flags_;
  // Keeps the last flags, so a tiny move does not lose the grounded state. With minMoveDistance at
  // 0 even a zero move goes on.
  if (glm::length(delta) < minMoveDistance) return flags_;
  if (auto* p = PhysicsWorld::of(world())) return p->moveController(*this, delta);
  // No physics in this world: nothing stops the capsule.
  transform().setPosition(transform().position() + delta);
  // A zero time step gives zero velocity instead of a division by zero.
  float dt = time().deltaTime;
  velocity_ = dt > 0 ? delta / dt : vec3(0.0f);
  flags_ = CollisionFlags::None;
  return flags_;
}

}  // namespace engine
