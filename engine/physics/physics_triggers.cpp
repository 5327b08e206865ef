// Trigger overlaps after each step, and the delivery of their events to both objects.
#include <algorithm>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/physics_impl.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::Overlap;
using detail::TriggerEvent;
using detail::TriggerPhase;

namespace {

// Touching counts: resting exactly on a surface is an overlap.
constexpr float kTouchSlop = 1e-3f;

struct Candidates final : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Which colliders of the other object the trigger touches.
struct Touches final : btCollisionWorld::ContactResultCallback {
  Touches(const PhysicsWorld::Impl& impl, const btCollisionObject* trigger) : impl(impl), trigger(trigger) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > kTouchSlop) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == trigger ? w1 : w0;
    if (ColliderState* c = impl.resolveWrapper(other); c && std::find(hit.begin(), hit.end(), c) == hit.end())
      hit.push_back(c);
    return 0;
  }
  const PhysicsWorld::Impl& impl;
  const btCollisionObject* trigger;
  std::vector<ColliderState*> hit;
};

// Where Bullet has a collider now: its own object, or its place in its body's compound.
btTransform placeOf(const ColliderState& c) {
  if (c.object) return c.object->getWorldTransform();
  return c.body->body->getWorldTransform() * c.childTransform;
}

// Whether two convex shapes touch, by GJK alone: the penetration depth a contact would need
// (EPA) is not wanted here. Empty when either shape is not convex or GJK gives up.
std::optional<bool> convexTouch(const ColliderState& a, const ColliderState& b) {
  const btCollisionShape* sa = a.built.shape.get();
  const btCollisionShape* sb = b.built.shape.get();
  if (!sa || !sb || !sa->isConvex() || !sb->isConvex()) return std::nullopt;
  auto* ca = static_cast<const btConvexShape*>(sa);
  auto* cb = static_cast<const btConvexShape*>(sb);
  const btTransform pa = placeOf(a), pb = placeOf(b);
  btGjkEpaSolver2::sResults r;
  // GJK works on the shapes without their margins; the distance between the cores less both
  // margins is the distance between the shapes.
  if (btGjkEpaSolver2::Distance(ca, pa, cb, pb, pb.getOrigin() - pa.getOrigin(), r))
    return r.distance - ca->getMargin() - cb->getMargin() <= kTouchSlop;
  if (r.status == btGjkEpaSolver2::sResults::Penetrating) return true;
  return std::nullopt;
}

bool before(const ColliderState& a, const ColliderState& b) {
  return std::pair(a.objectId, a.serial) < std::pair(b.objectId, b.serial);
}

}  // namespace

void PhysicsWorld::Impl::noteMoved(ColliderState& c) {
  // A body's solid colliders move with the body's own Bullet object.
  if (!c.object) {
    if (c.body) noteMoved(*c.body);
    return;
  }
  if (c.moved) return;
  c.moved = true;
  movedColliders.push_back(&c);
}

void PhysicsWorld::Impl::noteMoved(BodyState& b) {
  if (b.moved) return;
  b.moved = true;
  movedBodies.push_back(&b);
}

void PhysicsWorld::Impl::forgetMoves(ColliderState& c) {
  if (c.moved) std::erase(movedColliders, &c);
  c.moved = false;
  std::erase_if(lastPairs, [&](const auto& p) { return p.first == &c || p.second == &c; });
}

void PhysicsWorld::Impl::forgetMoves(BodyState& b) {
  if (b.moved) std::erase(movedBodies, &b);
  b.moved = false;
  std::erase_if(lastPairs, [&](const auto& p) { return p.second->body == &b && !p.second->object; });
}

// A pair where neither side moved since the last pass keeps its answer; the narrow phase runs
// only for pairs with a trigger that moved, or with something that moved near a trigger.
std::vector<Overlap> PhysicsWorld::Impl::findOverlaps() {
  auto movedNow = [](const ColliderState& c) { return c.moved || (c.body && c.body->moved); };
  // Does this pair count at all? Then the narrow phase decides whether they touch.
  auto counts = [&](const ColliderState& t, const ColliderState& c) {
    if (&t == &c || &t.collider->object() == &c.collider->object()) return false;
    if (t.body && t.body == c.body) return false;
    if (!t.movable() && !c.movable()) return false;  // two things that never move: silence
    if (c.trigger() && !before(t, c)) return false;  // a pair of triggers is seen from its first
    return !isIgnored(t, c);
  };
  std::vector<std::pair<ColliderState*, ColliderState*>> pairs;
  for (const auto& [t, c] : lastPairs)
    if (!movedNow(*t) && !movedNow(*c) && counts(*t, *c)) pairs.emplace_back(t, c);

  // Which of `parts` (colliders of Bullet object o) the trigger touches.
  auto test = [&](ColliderState& t, const btCollisionObject* o, std::vector<ColliderState*>& parts) {
    std::erase_if(parts, [&](ColliderState* c) { return !counts(t, *c); });
    if (parts.empty()) return;
    // Convex against convex needs no contact points: whether they touch is enough.
    std::vector<ColliderState*> rest;
    for (ColliderState* c : parts) {
      std::optional<bool> touch = convexTouch(t, *c);
      if (!touch)
        rest.push_back(c);
      else if (*touch)
        pairs.emplace_back(&t, c);
    }
    if (rest.empty()) return;
    Touches touches(*this, t.object.get());
    // Bullet skips a pair whose sides both sleep, and a volume always does: awake for the test,
    // a body asleep inside it still counts.
    const int state = t.object->getActivationState();
    t.object->forceActivationState(ACTIVE_TAG);
    world.contactPairTest(t.object.get(), const_cast<btCollisionObject*>(o), touches);
    t.object->forceActivationState(state);
    for (ColliderState* c : rest)
      if (std::find(touches.hit.begin(), touches.hit.end(), c) != touches.hit.end()) pairs.emplace_back(&t, c);
  };
  auto partsOf = [](const btCollisionObject* o) {
    std::vector<ColliderState*> parts;
    if (o->getUserIndex() == detail::kColliderEntry)
      parts.push_back(static_cast<ColliderState*>(o->getUserPointer()));
    else if (o->getUserIndex() == detail::kBodyEntry)
      parts = static_cast<BodyState*>(o->getUserPointer())->solids;
    return parts;
  };

  Candidates candidates;
  // Triggers that moved: against everything around them.
  for (ColliderState* tp : movedColliders) {
    ColliderState& t = *tp;
    if (!t.trigger() || !t.object) continue;
    btVector3 lo, hi;
    t.built.shape->getAabb(t.object->getWorldTransform(), lo, hi);
    candidates.found.clear();
    broadphase.aabbTest(lo, hi, candidates);
    for (const btCollisionObject* o : candidates.found) {
      if (o == t.object.get()) continue;
      std::vector<ColliderState*> parts = partsOf(o);
      test(t, o, parts);
    }
  }
  // Everything else that moved: against the triggers around it that stood still.
  auto nearStillTriggers = [&](const btCollisionObject* mover) {
    const btBroadphaseProxy* proxy = mover->getBroadphaseHandle();
    if (!proxy) return;
    candidates.found.clear();
    broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, candidates);
    for (const btCollisionObject* o : candidates.found) {
      if (o == mover || o->getUserIndex() != detail::kColliderEntry) continue;
      auto& t = *static_cast<ColliderState*>(o->getUserPointer());
      if (!t.trigger() || movedNow(t)) continue;
      std::vector<ColliderState*> parts = partsOf(mover);
      test(t, mover, parts);
    }
  };
  for (ColliderState* c : movedColliders)
    if (c->object) nearStillTriggers(c->object.get());
  for (BodyState* b : movedBodies)
    if (b->inWorld) nearStillTriggers(b->body.get());

  for (ColliderState* c : movedColliders) c->moved = false;
  for (BodyState* b : movedBodies) b->moved = false;
  movedColliders.clear();
  movedBodies.clear();
  lastPairs = pairs;

  std::vector<Overlap> found;
  found.reserve(pairs.size());
  for (const auto& [t, c] : pairs) {
    Overlap o;
    o.key = {t->objectId, t->serial, c->objectId, c->serial};
    o.trigger = t->collider;
    o.other = c->collider;
    o.triggerGeneration = t->collider->generation_;
    o.otherGeneration = c->collider->generation_;
    found.push_back(o);
  }
  return found;
}

void PhysicsWorld::Impl::deliver(const std::vector<TriggerEvent>& events) {
  static constexpr const char* kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
  // Callbacks may switch colliders off or on: an event whose side left the world since is dropped.
  auto alive = [](const Collider* c, std::uint32_t generation) { return c->state_ && c->generation_ == generation; };
  auto tell = [&](Object& o, TriggerPhase phase, Collider& arg) {
    auto comps = o.components();
    for (auto& comp : comps) {
      if (!comp->isActiveAndEnabled()) continue;
      Component* c = comp.get();
      o.world().guard(c, kNames[int(phase)], [&] {
        switch (phase) {
          case TriggerPhase::Enter:
            c->onTriggerEnter(arg);
            break;
          case TriggerPhase::Stay:
            c->onTriggerStay(arg);
            break;
          case TriggerPhase::Exit:
            c->onTriggerExit(arg);
            break;
        }
      });
    }
  };
  for (const TriggerEvent& e : events) {
    const Overlap& p = e.pair;
    if (!alive(p.trigger, p.triggerGeneration) || !alive(p.other, p.otherGeneration)) continue;
    tell(p.trigger->object(), e.phase, *p.other);
    if (!alive(p.trigger, p.triggerGeneration) || !alive(p.other, p.otherGeneration)) continue;
    tell(p.other->object(), e.phase, *p.trigger);
  }
}

}  // namespace engine
