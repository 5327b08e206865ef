#pragma once
// A body the physics step moves. Its colliders sit on its own object or on children (one
// compound body). mass, isKinematic, useGravity and the drags are scene values that the game may
// also write at run time; the physics system picks up a change at the next physics step.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

enum class ForceMode {
  Force,           // newtons, spread over the next physics step (the default)
  Impulse,         // newton-seconds, applied at once
  Acceleration,    // like Force, ignoring mass
  VelocityChange,  // like Impulse, ignoring mass
};

class Rigidbody final : public Component {
  COMPONENT_TYPE(Rigidbody)
 public:
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;  // linear damping, 0..1 per second
  float angularDrag = 0.05f;

  void fields(Fields& f) override;

  vec3 velocity() const;
  void setVelocity(vec3 v);
  vec3 angularVelocity() const;  // radians per second, world axes
  void setAngularVelocity(vec3 w);
  void addForce(vec3 force, ForceMode mode = ForceMode::Force);
  // Force at a world point: also turns the body about its origin.
  void addForceAtPosition(vec3 force, vec3 worldPoint, ForceMode mode = ForceMode::Force);
  bool isSleeping() const;
  void wakeUp();
  void sleep();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics() const;
  detail::BodyState* state_ = nullptr;
};

}  // namespace engine
