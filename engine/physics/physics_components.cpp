/*
 * Adds the four collider shapes, the character controller, the rigid body and the hinge joint to
 * the registry it is given, one call each.
 */
#include "engine/core/registry.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void registerPhysicsComponents(ComponentRegistry& registry) {
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<MeshCollider>();
  registry.add<CharacterController>();
  registry.add<Rigidbody>();
  registry.add<HingeJoint>();
}

}  // namespace engine
