// Keeping the Bullet world in step with the scene: building and rebuilding shapes and bodies,
// following transforms moved by hand, the physics step and the write-back of moving bodies.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using detail::BodyState;
using detail::bt;
using detail::ColliderState;
using detail::JointState;
using detail::toVec;

namespace {

constexpr float kPoseTolerance = 1e-5f;

btTransform poseOf(const Object& o) { return bt(o.transform().position(), o.transform().rotation()); }

bool samePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < kPoseTolerance * kPoseTolerance &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < kPoseTolerance;
}

// Ray casts select by layer through the broadphase group; hidden triggers are in no group.
int rayGroup(const ColliderState& c) { return c.trigger() && !c.rayVisible ? 0 : layerBit(c.layer); }

int bodyRayGroup(const BodyState& b) {
  int group = 0;
  for (const ColliderState* c : b.solids) group |= layerBit(c->layer);
  return group;
}

float usableMass(const Rigidbody& rb) {
  if (std::isfinite(rb.mass) && rb.mass > 0) return rb.mass;
  log::warning("Rigidbody on '", rb.object().path(), "': mass ", rb.mass, " is not positive; using 1");
  return 1.0f;
}

}  // namespace

btTransform detail::ColliderState::worldTransform() const {
  const Transform& t = collider->transform();
  btTransform pose;
  pose.setOrigin(bt(t.transformPoint(collider->center)));
  // A controller's capsule stands upright whatever the object's rotation.
  pose.setRotation(controller() ? btQuaternion::getIdentity() : bt(t.rotation()));
  return pose;
}

BodyState* PhysicsWorld::Impl::ownerOf(const Collider& c) const {
  if (c.kind() == ColliderKind::Controller) return nullptr;
  for (const Object* o = &c.object(); o; o = o->parent())
    for (auto& comp : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->state_) return rb->state_;
  return nullptr;
}

void PhysicsWorld::Impl::build(ColliderState& c, BodyState* owner) {
  Collider& col = *c.collider;
  c.params = detail::readShapeParams(col, owner != nullptr);
  c.built = detail::buildShape(col, c.params);
  c.layer = col.object().layer();
  c.rayVisible = col.rayVisible;
  c.ready = true;
  c.ownerCheck = false;
  c.seenVersion = col.transform().worldVersion();
  if (!c.hasShape()) return;
  c.built.shape->setUserPointer(&c);
  if (owner && !c.trigger()) {
    c.body = owner;
    owner->solids.push_back(&c);
    owner->dirty = true;
    return;
  }
  // Triggers on a body ride along with it as their own objects: they must not push anything.
  c.body = owner;
  if (owner) owner->triggers.push_back(&c);
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.built.shape.get());
  c.object->setUserIndex(detail::kColliderEntry);
  c.object->setUserPointer(&c);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (c.controller()) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  c.object->setCollisionFlags(flags);
  c.object->setWorldTransform(c.worldTransform());
  c.object->forceActivationState(ISLAND_SLEEPING);
  world.addCollisionObject(c.object.get(), rayGroup(c), -1);
  noteMoved(c);
}

void PhysicsWorld::Impl::unbuild(ColliderState& c) {
  forgetMoves(c);
  if (c.object) {
    world.removeCollisionObject(c.object.get());
    c.object.reset();
  }
  if (BodyState* b = c.body) {
    if (std::erase(b->solids, &c)) {
      // The compound still points at this shape: take the body out until it is rebuilt.
      removeBodyFromWorld(*b);
      b->dirty = true;
      structureDirty = true;
    }
    std::erase(b->triggers, &c);
  }
  c.body = nullptr;
  c.childIndex = -1;
  c.built = {};
  c.ready = false;
  queue(c);  // built again at the next sync, unless rehome does it now
}

void PhysicsWorld::Impl::rehome(ColliderState& c, BodyState* owner) {
  unbuild(c);
  build(c, owner);
}

void PhysicsWorld::Impl::removeBodyFromWorld(BodyState& b) {
  if (!b.inWorld) return;
  forgetMoves(b);
  for (auto& j : joints)
    if (j->a == &b || j->b == &b) dropJoint(*j);
  world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::Impl::rebuildBody(BodyState& b) {
  removeBodyFromWorld(b);
  Rigidbody& rb = *b.rigidbody;
  const Object& o = rb.object();
  const btTransform pose = poseOf(o);
  const btTransform toBody = pose.inverse();

  auto compound = std::make_unique<btCompoundShape>(true, int(b.solids.size()));
  for (std::size_t i = 0; i < b.solids.size(); ++i) {
    ColliderState& c = *b.solids[i];
    c.childIndex = int(i);
    c.childTransform = toBody * c.worldTransform();
    c.seenVersion = c.collider->transform().worldVersion();
    compound->addChildShape(c.childTransform, c.built.shape.get());
  }
  btCollisionShape* shape = b.solids.empty() ? static_cast<btCollisionShape*>(&b.placeholder) : compound.get();

  b.mass = rb.mass;
  b.kinematic = rb.isKinematic;
  b.gravity = rb.useGravity;
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
  const float mass = b.kinematic ? 0.0f : usableMass(rb);
  btVector3 inertia(0, 0, 0);
  if (!b.kinematic) shape->calculateLocalInertia(mass, inertia);

  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(detail::kBodyEntry);
    b.body->setUserPointer(&b);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
  } else {
    b.body->setCollisionShape(shape);
    b.body->setMassProps(mass, inertia);
  }
  b.compound = std::move(compound);  // the old one goes now that nothing points at it

  int flags =
      b.body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.solids.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.body->setCollisionFlags(flags);
  b.body->updateInertiaTensor();
  b.body->setDamping(std::clamp(b.drag, 0.0f, 1.0f), std::clamp(b.angularDrag, 0.0f, 1.0f));
  b.body->setFlags(b.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  // Kinematic bodies are woken by every move, so Bullet derives their velocity from it; one
  // that stands still falls asleep like any body and costs nothing against sleeping neighbours.
  b.body->forceActivationState(ACTIVE_TAG);
  b.body->setDeactivationTime(0);
  world.addRigidBody(b.body.get(), bodyRayGroup(b), -1);
  if (!b.gravity) b.body->setGravity(btVector3(0, 0, 0));
  b.inWorld = true;
  b.dirty = false;
  b.awake = true;
  noteMoved(b);
  ++b.epoch;
  b.seenVersion = o.transform().worldVersion();
}

// Field values the game may have written since the last step.
void PhysicsWorld::Impl::refreshProperties() {
  for (auto& p : colliders) {
    ColliderState& c = *p;
    if (!c.ready) continue;
    Collider& col = *c.collider;
    if (!detail::sameShapeFields(col, c.body != nullptr, c.params)) {
      rehome(c, ownerOf(col));
      continue;
    }
    if (c.layer == col.object().layer() && c.rayVisible == col.rayVisible) continue;
    c.layer = col.object().layer();
    c.rayVisible = col.rayVisible;
    if (c.object && c.object->getBroadphaseHandle())
      c.object->getBroadphaseHandle()->m_collisionFilterGroup = rayGroup(c);
    if (c.body && c.body->inWorld && !c.trigger())
      c.body->body->getBroadphaseHandle()->m_collisionFilterGroup = bodyRayGroup(*c.body);
  }
  for (auto& p : bodies) {
    BodyState& b = *p;
    const Rigidbody& rb = *b.rigidbody;
    if (rb.mass != b.mass || rb.isKinematic != b.kinematic || rb.useGravity != b.gravity || rb.drag != b.drag ||
        rb.angularDrag != b.angularDrag)
      b.dirty = true;
  }
}

void PhysicsWorld::Impl::placeStandalone(ColliderState& c) {
  c.object->setWorldTransform(c.worldTransform());
  world.updateSingleAabb(c.object.get());
  noteMoved(c);
}

void PhysicsWorld::Impl::gatherMoved(const Object& o, std::vector<ColliderState*>& cs,
                                     std::vector<BodyState*>& bs) const {
  if (auto it = onObject.find(&o); it != onObject.end()) {
    cs.insert(cs.end(), it->second.colliders.begin(), it->second.colliders.end());
    bs.insert(bs.end(), it->second.bodies.begin(), it->second.bodies.end());
  }
  for (const Object* child : o.children()) gatherMoved(*child, cs, bs);
}

// Only what the transforms changed since the last sync reach: those objects and their
// descendants. Static colliders nobody moves are never looked at again.
void PhysicsWorld::Impl::syncPoses() {
  std::vector<ColliderState*> cs;
  std::vector<BodyState*> bs;
  if (Transform::changeEpoch() != changeEpoch) {
    // Another world cleared the log since: anything may have moved.
    for (auto& c : colliders) cs.push_back(c.get());
    for (auto& b : bodies) bs.push_back(b.get());
  } else {
    for (const Transform* t : Transform::changedTransforms())
      if (t) gatherMoved(t->object(), cs, bs);
  }
  Transform::clearChanged();
  changeEpoch = Transform::changeEpoch();
  for (ColliderState* c : cs) syncPose(*c);
  for (BodyState* b : bs) syncPose(*b);
}

void PhysicsWorld::Impl::syncPose(ColliderState& c) {
  if (!c.ready || !c.hasShape()) return;
  const std::uint64_t v = c.collider->transform().worldVersion();
  if (v == c.seenVersion) return;
  c.seenVersion = v;
  // Moved, or moved under another parent: it may belong to another body now, or be scaled.
  if (BodyState* owner = ownerOf(*c.collider); owner != c.body || detail::shapeScale(*c.collider) != c.params.scale) {
    rehome(c, owner);
    return;
  }
  if (c.body && !c.trigger()) {
    // The body's own move is handled below; only the collider's place on the body matters.
    btTransform local = poseOf(c.body->rigidbody->object()).inverse() * c.worldTransform();
    if (!samePose(local, c.childTransform)) c.body->dirty = true;
    return;
  }
  if (!c.body && !c.controller()) c.handMoved = true;
  // Written again where it already was (an animation holding still): nothing to redo.
  if (samePose(c.worldTransform(), c.object->getWorldTransform())) return;
  placeStandalone(c);
}

void PhysicsWorld::Impl::syncPose(BodyState& b) {
  if (!b.inWorld) return;
  const Object& o = b.rigidbody->object();
  const std::uint64_t v = o.transform().worldVersion();
  if (v == b.seenVersion) return;
  b.seenVersion = v;
  // Teleported by hand. A kinematic body keeps its last-step pose for Bullet to derive its
  // velocity from; a dynamic one keeps its velocity.
  const btTransform pose = poseOf(o);
  if (samePose(pose, b.body->getWorldTransform())) return;  // put back where it was: stays asleep
  b.body->setWorldTransform(pose);
  if (!b.kinematic) b.body->setInterpolationWorldTransform(pose);
  b.body->activate(true);
  world.updateSingleAabb(b.body.get());
  noteMoved(b);
}

void PhysicsWorld::Impl::sync(bool full) {
  if (!full && !structureDirty && Transform::latestVersion() == syncedVersion) return;
  if (full) refreshProperties();
  // In order of entry, as a walk over every collider would meet them.
  std::vector<ColliderState*> todo = std::move(pending);
  pending.clear();
  std::sort(todo.begin(), todo.end(),
            [](const ColliderState* a, const ColliderState* b) { return a->entry < b->entry; });
  for (ColliderState* c : todo) c->pending = false;
  for (ColliderState* cp : todo) {
    ColliderState& c = *cp;
    if (!c.ready)
      build(c, ownerOf(*c.collider));
    else if (c.ownerCheck) {
      c.ownerCheck = false;
      if (BodyState* owner = ownerOf(*c.collider); owner != c.body) rehome(c, owner);
    }
  }
  syncPoses();
  for (auto& b : bodies)
    if (b->dirty) rebuildBody(*b);
  syncJoints();
  structureDirty = false;
  syncedVersion = Transform::latestVersion();
}

void PhysicsWorld::Impl::writeBack() {
  for (auto& p : bodies) {
    BodyState& b = *p;
    if (!b.inWorld || b.kinematic) continue;
    // A body that fell asleep in this step still gets its last pose written.
    const bool active = b.body->isActive();
    if (!active && !b.awake) continue;
    b.awake = active;
    noteMoved(b);
    Transform& t = b.rigidbody->object().transform();
    const btTransform& pose = b.body->getWorldTransform();
    t.setPositionAndRotation(toVec(pose.getOrigin()), detail::toQuat(pose.getRotation()));
    b.seenVersion = t.worldVersion();
    for (ColliderState* c : b.solids) c->seenVersion = c->collider->transform().worldVersion();
    for (ColliderState* c : b.triggers) {
      placeStandalone(*c);
      c->seenVersion = c->collider->transform().worldVersion();
    }
  }
}

void PhysicsWorld::Impl::step(float dt) {
  sync(true);
  world.stepSimulation(dt, 0, dt);  // no sub-steps: exactly one Bullet step of dt
  writeBack();
  world.updateAabbs();  // moved bodies only; the trigger pass reads the broadphase
  syncedVersion = Transform::latestVersion();
  ProfileScope phase(engine ? engine->profiler() : nullptr, FramePhase::Triggers);
  deliver(triggers.update(findOverlaps()));
}

void PhysicsWorld::Impl::noteOwnWrite(std::uint64_t versionBefore) {
  if (versionBefore == syncedVersion && !structureDirty) syncedVersion = Transform::latestVersion();
}

void PhysicsWorld::Impl::dropJoint(JointState& j) {
  if (j.constraint) {
    world.removeConstraint(j.constraint.get());
    j.constraint.reset();
    if (j.a && j.a->inWorld) j.a->body->activate(true);
  }
  j.a = j.b = nullptr;
}

void PhysicsWorld::Impl::syncJoints() {
  for (auto& p : joints) {
    JointState& j = *p;
    HingeJoint& h = *j.joint;
    auto* own = h.getComponent<Rigidbody>();
    BodyState* a = own && own->state_ && own->state_->inWorld ? own->state_ : nullptr;
    Rigidbody* other = h.connectedBody.get();
    BodyState* b = other && other->state_ && other->state_->inWorld ? other->state_ : nullptr;
    if (!a || (other && !b)) {
      dropJoint(j);
      if (!a && !j.warned)
        log::warning("HingeJoint on '", h.object().path(), "': no Rigidbody on its object; it holds nothing");
      j.warned = !a;
      continue;
    }
    if (j.constraint && j.a == a && j.b == b && j.epochA == a->epoch && (!b || j.epochB == b->epoch)) continue;
    dropJoint(j);
    const Transform& t = h.transform();
    vec3 axis = glm::length2(h.axis) > 1e-12f ? glm::normalize(h.axis) : vec3(1, 0, 0);
    btVector3 pivotA = bt(h.anchor * t.lossyScale());
    if (b) {
      btTransform toB = poseOf(other->object()).inverse();
      btVector3 pivotB = toB * bt(t.transformPoint(h.anchor));
      btVector3 axisB = toB.getBasis() * bt(t.rotation() * axis);
      j.constraint = std::make_unique<btHingeConstraint>(*a->body, *b->body, pivotA, pivotB, bt(axis), axisB);
    } else {
      j.constraint = std::make_unique<btHingeConstraint>(*a->body, pivotA, bt(axis));
    }
    if (h.useLimits) j.constraint->setLimit(glm::radians(h.minAngle), glm::radians(h.maxAngle));
    world.addConstraint(j.constraint.get(), true);  // hinged bodies do not collide with each other
    a->body->activate(true);
    j.a = a;
    j.b = b;
    j.epochA = a->epoch;
    j.epochB = b ? b->epoch : 0;
  }
}

}  // namespace engine
