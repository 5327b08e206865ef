/*
 * Names the joint's settings for the field visitor and, on enable and disable, tells its world's
 * physics about the joint, doing nothing where there is none.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void HingeJoint::fields(Fields& f) {
  f("anchor", anchor);
  f("axis", axis);
  f("connectedBody", connectedBody);
  f("useLimits", useLimits);
  f("minAngle", minAngle);
  f("maxAngle", maxAngle);
}

void HingeJoint::onEnable() {
  if (auto* p = PhysicsWorld::of(world())) p->jointEnabled(*this);
}

void HingeJoint::onDisable() {
  if (auto* p = PhysicsWorld::of(world())) p->jointDisabled(*this);
}

}  // namespace engine
