/*
 * Keeps a state record for each live collider, rigid body and hinge joint, and hands steps, casts
 * and controller moves to Impl. The enable and disable calls add or remove those records; adding
 * one builds nothing in Bullet but queues colliders or sets structureDirty for a later sync. The
 * vectors own the records, while state_, onObject and pending hold plain pointers to them, so a
 * removal clears those before it erases. Calls that need settled ownership run syncIfStale first.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::JointState;

PhysicsWorld::Impl::Impl() {
  world.setGravity(btVector3(0, -9.81f, 0));
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Static colliders, triggers and controllers sleep; their boxes are updated when they move.
  world.setForceUpdateAllAabbs(false);
}

// Constraints go first because they refer to the bodies they join, then the bodies, then the
// colliders' own collision objects.
PhysicsWorld::Impl::~Impl() {
  // Components may already be gone (the scene is torn down first): touch only Bullet objects.
  for (auto& j : joints)
    if (j->constraint) world.removeConstraint(j->constraint.get());
  for (auto& b : bodies)
    if (b->inWorld) world.removeRigidBody(b->body.get());
  for (auto& c : colliders)
    if (c->object) world.removeCollisionObject(c->object.get());
}

// A repeated call ends at the state_ check, so adoptLiveComponents may meet colliders that were
// added before. The entry counter only rises here, so a collider switched off and on gets a later
// entry, while its ignored pairs go by serial.
void PhysicsWorld::Impl::addCollider(Collider& c) {
  if (c.state_) return;
  engine = &c.world();
  auto s = std::make_unique<ColliderState>();
  s->collider = &c;
  s->serial = c.serial();
  s->objectId = c.object().id();
  s->entry = ++entries;
  queue(*s);
  c.state_ = s.get();
  ++c.generation_;
  onObject[&c.object()].colliders.push_back(s.get());
  colliders.push_back(std::move(s));
  structureDirty = true;
}

template <class Drop>
void PhysicsWorld::Impl::forgetOn(const Object* o, Drop drop) {
  auto it = onObject.find(o);
  if (it == onObject.end()) return;
  drop(it->second);
  if (it->second.colliders.empty() && it->second.bodies.empty()) onObject.erase(it);
}

// Everything that points at the state lets go of it before the last line frees it. Ignored pairs
// are left alone, so they last through switching off and on.
void PhysicsWorld::Impl::removeCollider(Collider& c) {
  ColliderState* s = c.state_;
  if (!s) return;
  unbuild(*s);
  if (s->pending) std::erase(pending, s);
  triggers.forget(s->serial);
  c.state_ = nullptr;
  forgetOn(&c.object(), [s](OnObject& on) { std::erase(on.colliders, s); });
  std::erase_if(colliders, [s](const std::unique_ptr<ColliderState>& p) { return p.get() == s; });
}

// The flag mirrors membership of the list, so a collider marked by several changes between two
// syncs is queued once.
void PhysicsWorld::Impl::queue(ColliderState& c) {
  if (c.pending) return;
  c.pending = true;
  pending.push_back(&c);
}

// Colliders under a new body may belong to it now; they are looked at again at the next sync.
void PhysicsWorld::Impl::markSubtree(Object& o) {
  for (auto& comp : o.components())
    if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->state_) {
      c->state_->ownerCheck = true;
      queue(*c->state_);
    }
  for (Object* child : o.children()) markSubtree(*child);
}

void PhysicsWorld::Impl::addBody(Rigidbody& rb) {
  if (rb.state_) return;
  engine = &rb.world();
  auto b = std::make_unique<BodyState>();
  b->rigidbody = &rb;
  b->objectId = rb.object().id();
  rb.state_ = b.get();
  onObject[&rb.object()].bodies.push_back(b.get());
  bodies.push_back(std::move(b));
  // A collider may have been added before its body, as when adoptLiveComponents meets it first, so
  // those below are queued again to find their owner.
  markSubtree(rb.object());
  structureDirty = true;
}

void PhysicsWorld::Impl::removeBody(Rigidbody& rb) {
  BodyState* b = rb.state_;
  if (!b) return;
  removeBodyFromWorld(*b);
  forgetMoves(*b);
  // Its colliders are built again at the next sync, on whatever owns them then.
  std::vector<ColliderState*> riders = b->solids;
  // This is a copy, so the loop does not depend on what unbuild does to the body's own lists.
  riders.insert(riders.end(), b->triggers.begin(), b->triggers.end());
  for (ColliderState* c : riders) unbuild(*c);
  // Joints with this body at either end let go of it before it is erased. Their records stay in
  // the list; removeJoint is what erases them.
  for (auto& j : joints)
    if (j->a == b || j->b == b) dropJoint(*j);
  rb.state_ = nullptr;
  forgetOn(&rb.object(), [b](OnObject& on) { std::erase(on.bodies, b); });
  std::erase_if(bodies, [b](const std::unique_ptr<BodyState>& p) { return p.get() == b; });
  structureDirty = true;
}

void PhysicsWorld::Impl::addJoint(HingeJoint& j) {
  if (j.state_) return;
  auto s = std::make_unique<JointState>();
  s->joint = &j;
  j.state_ = s.get();
  joints.push_back(std::move(s));
  structureDirty = true;
}

void PhysicsWorld::Impl::removeJoint(HingeJoint& j) {
  JointState* s = j.state_;
  if (!s) return;
  dropJoint(*s);
  j.state_ = nullptr;
  std::erase_if(joints, [s](const std::unique_ptr<JointState>& p) { return p.get() == s; });
}

// Picks up components that were enabled before this system heard of them. It can run more than
// once, since sceneLoaded does not test adopted, and each add ignores a component that already has
// its state.
void PhysicsWorld::Impl::adoptLiveComponents(World& w) {
  engine = &w;
  adopted = true;
  for (auto& o : w.scene().objects()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& comp : o->components()) {
      if (!comp->isActiveAndEnabled()) continue;
      if (auto* c = dynamic_cast<Collider*>(comp.get()))
        addCollider(*c);
      else if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
        addBody(*rb);
      else if (auto* j = dynamic_cast<HingeJoint*>(comp.get()))
        addJoint(*j);
    }
  }
}

// ---- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(World& world, float dt) {
  ProfileScope phase(world.profiler(), FramePhase::Physics);
  if (!impl_->adopted) impl_->adoptLiveComponents(world);
  impl_->engine = &world;
  impl_->step(dt);
}

void PhysicsWorld::sceneLoaded(World& world) { impl_->adoptLiveComponents(world); }

void PhysicsWorld::colliderEnabled(Collider& c) { impl_->addCollider(c); }
void PhysicsWorld::colliderDisabled(Collider& c) { impl_->removeCollider(c); }
// A collider already disabled has no state, so removeCollider does nothing; its ignored pairs,
// which outlive a disable, go now.
void PhysicsWorld::colliderDestroyed(Collider& c) {
  impl_->removeCollider(c);
  impl_->ignored.forget(c.serial());
}

void PhysicsWorld::bodyEnabled(Rigidbody& body) { impl_->addBody(body); }
void PhysicsWorld::bodyDisabled(Rigidbody& body) { impl_->removeBody(body); }
void PhysicsWorld::jointEnabled(HingeJoint& joint) { impl_->addJoint(joint); }
void PhysicsWorld::jointDisabled(HingeJoint& joint) { impl_->removeJoint(joint); }

CollisionFlags PhysicsWorld::moveController(CharacterController& controller, vec3 delta) {
  return impl_->moveController(controller, delta);
}

std::optional<RaycastHit> PhysicsWorld::raycast(vec3 origin, vec3 direction, float maxDistance,
                                                std::int32_t layerMask) {
  float length = glm::length(direction);
  // The negated comparisons also turn away NaN, and an infinite direction is refused because it
  // cannot be scaled. An infinite maxDistance passes and is cut to kMaxCastDistance below.
  if (!(length > 1e-12f) || !(maxDistance > 0) || !std::isfinite(length)) return std::nullopt;
  maxDistance = std::min(maxDistance, kMaxCastDistance);
  // Makes the segment maxDistance long whatever the direction's length: (0, 0, 2) with maxDistance
  // 10 is multiplied by 10 / 2 = 5 and ends 10 units along z.
  return impl_->cast(origin, origin + direction * (maxDistance / length), layerMask);
}

std::optional<RaycastHit> PhysicsWorld::linecast(vec3 from, vec3 to, std::int32_t layerMask) {
  if (!(glm::length2(to - from) > 1e-24f)) return std::nullopt;
  return impl_->cast(from, to, layerMask);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (!impl_->ignored.set(a.serial(), b.serial(), ignore)) return;
  // An ignored pair leaves quietly, like a collider switched off; cleared, it enters afresh.
  impl_->triggers.forgetPair(a.serial(), b.serial());
  // Contacts already found between the two are dropped, and new ones filtered, by asking the
  // broadphase for their pairs again.
  for (Collider* c : {&a, &b}) {
    ColliderState* s = c->state_;
    if (!s || !s->ready) continue;
    impl_->noteMoved(*s);  // their pair is looked at afresh
    // A collider without a collision object of its own is reached through its body, so the pairs
    // of that whole body are looked for again.
    btCollisionObject* o = s->object ? s->object.get() : (s->body && s->body->inWorld ? s->body->body.get() : nullptr);
    if (o && o->getBroadphaseHandle()) impl_->world.refreshBroadphaseProxy(o);
  }
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
  return impl_->ignored.contains(a.serial(), b.serial());
}

vec3 PhysicsWorld::gravity() const { return detail::toVec(impl_->world.getGravity()); }
void PhysicsWorld::setGravity(vec3 g) { impl_->world.setGravity(detail::bt(g)); }

Rigidbody* PhysicsWorld::attachedRigidbody(const Collider& collider) {
  // Ownership is settled by the sync, so reading s->body before it could miss a body enabled a
  // moment ago.
  impl_->syncIfStale();
  ColliderState* s = collider.state_;
  return s && s->body ? s->body->rigidbody : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
  impl_->syncIfStale();
  return impl_->world;
}

PhysicsWorld& physics(World& world) {
  auto* p = PhysicsWorld::of(world);
  if (!p) throw std::logic_error("this world has no physics system");
  return *p;
}

}  // namespace engine
