/*
 * Passes velocities, forces and sleep requests to the Bullet body behind the component. These
 * calls go through liveBody, which gives null while the component is disabled or its world has no
 * physics; reads then answer zero or false and writes do nothing. Setting a velocity or adding a
 * force also wakes the body, since Bullet does not move a sleeping one.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_impl.h"

namespace engine {

using detail::bt;
using detail::toVec;

namespace {

// The Bullet body behind a Rigidbody, built if it was waiting; null when not in the world.
btRigidBody* liveBody(PhysicsWorld* physics, detail::BodyState* state) {
  if (!physics || !state) return nullptr;
  // The sync may build the body, so inWorld is read only after it.
  physics->impl().syncIfStale();
  return state->inWorld ? state->body.get() : nullptr;
}

}  // namespace

void Rigidbody::fields(Fields& f) {
  f("mass", mass);
  f("isKinematic", isKinematic);
  f("useGravity", useGravity);
  f("drag", drag);
  f("angularDrag", angularDrag);
}

PhysicsWorld* Rigidbody::physics() const { return PhysicsWorld::of(world()); }

void Rigidbody::onEnable() {
  if (auto* p = physics()) p->bodyEnabled(*this);
}

void Rigidbody::onDisable() {
  if (auto* p = physics()) p->bodyDisabled(*this);
}

vec3 Rigidbody::velocity() const {
  btRigidBody* b = liveBody(physics(), state_);
  return b ? toVec(b->getLinearVelocity()) : vec3(0.0f);
}

void Rigidbody::setVelocity(vec3 v) {
  btRigidBody* b = liveBody(physics(), state_);
  if (!b || state_->kinematic) return;  // a kinematic body goes where its transform is put
  b->setLinearVelocity(bt(v));
  b->activate(true);
}

vec3 Rigidbody::angularVelocity() const {
  btRigidBody* b = liveBody(physics(), state_);
  return b ? toVec(b->getAngularVelocity()) : vec3(0.0f);
}

void Rigidbody::setAngularVelocity(vec3 w) {
  btRigidBody* b = liveBody(physics(), state_);
  if (!b || state_->kinematic) return;
  b->setAngularVelocity(bt(w));
  b->activate(true);
}

void Rigidbody::addForce(vec3 force, ForceMode mode) { addForceAtPosition(force, transform().position(), mode); }

void Rigidbody::addForceAtPosition(vec3 force, vec3 worldPoint, ForceMode mode) {
  btRigidBody* b = liveBody(physics(), state_);
  if (!b || state_->kinematic) return;
  // The modes that ignore mass multiply by it because Bullet divides by it again: acceleration 2
  // on mass 4 applies a force of 8, and 8 / 4 gives 2.
  const float mass = b->getInvMass() > 0 ? 1.0f / b->getInvMass() : 0.0f;
  // Measured from the body's origin in world axes; a zero arm pushes without turning.
  const btVector3 arm = bt(worldPoint) - b->getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force:
      b->applyForce(bt(force), arm);
      break;
    case ForceMode::Acceleration:
      b->applyForce(bt(force * mass), arm);
      break;
    case ForceMode::Impulse:
      b->applyImpulse(bt(force), arm);
      break;
    case ForceMode::VelocityChange:
      b->applyImpulse(bt(force * mass), arm);
      break;
  }
  b->activate(true);
}

bool Rigidbody::isSleeping() const {
  btRigidBody* b = liveBody(physics(), state_);
  // A kinematic body reports false even when Bullet has put it to sleep.
  return b && !state_->kinematic && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
  if (btRigidBody* b = liveBody(physics(), state_)) b->activate(true);
}

void Rigidbody::sleep() {
  btRigidBody* b = liveBody(physics(), state_);
  if (!b || state_->kinematic) return;
  // Cleared first, so the body does not take up its old motion when something wakes it.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
