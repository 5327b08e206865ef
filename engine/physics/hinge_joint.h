#pragma once
// Hinges the body on its own object to the world, or to another body, about an axis through an
// anchor. Removing or destroying the joint frees the body.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointState;
}

class HingeJoint final : public Component {
  COMPONENT_TYPE(HingeJoint)
 public:
  vec3 anchor{0.0f};             // in the object's local space
  vec3 axis{1.0f, 0.0f, 0.0f};   // in the object's local space
  Ref<Rigidbody> connectedBody;  // unset: hinged to the world
  bool useLimits = false;
  float minAngle = 0.0f;  // degrees about the axis, from the pose at creation
  float maxAngle = 0.0f;

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  detail::JointState* state_ = nullptr;
};

}  // namespace engine
