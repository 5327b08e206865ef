// Trigger overlaps after each step, and the delivery of their events to both objects.
#include <algorithm>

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

bool before(const ColliderState& a, const ColliderState& b) {
  return std::pair(a.objectId, a.serial) < std::pair(b.objectId, b.serial);
}

}  // namespace

std::vector<Overlap> PhysicsWorld::Impl::findOverlaps() {
  std::vector<Overlap> found;
  // Does this pair count at all? Then the narrow phase decides whether they touch.
  auto counts = [&](const ColliderState& t, const ColliderState& c) {
    if (&t == &c || &t.collider->object() == &c.collider->object()) return false;
    if (t.body && t.body == c.body) return false;
    if (!t.movable() && !c.movable()) return false;  // two things that never move: silence
    if (c.trigger() && !before(t, c)) return false;  // a pair of triggers is seen from its first
    return !isIgnored(t, c);
  };
  auto add = [&](const ColliderState& t, const ColliderState& c) {
    Overlap o;
    o.key = {t.objectId, t.serial, c.objectId, c.serial};
    o.trigger = t.collider;
    o.other = c.collider;
    o.triggerGeneration = t.collider->generation_;
    o.otherGeneration = c.collider->generation_;
    found.push_back(o);
  };

  Candidates candidates;
  for (auto& p : colliders) {
    ColliderState& t = *p;
    if (!t.trigger() || !t.object) continue;
    btVector3 lo, hi;
    t.built.shape->getAabb(t.object->getWorldTransform(), lo, hi);
    candidates.found.clear();
    broadphase.aabbTest(lo, hi, candidates);
    for (const btCollisionObject* o : candidates.found) {
      if (o == t.object.get()) continue;
      std::vector<ColliderState*> parts;
      if (o->getUserIndex() == detail::kColliderEntry) parts.push_back(static_cast<ColliderState*>(o->getUserPointer()));
      else if (o->getUserIndex() == detail::kBodyEntry) parts = static_cast<BodyState*>(o->getUserPointer())->solids;
      std::erase_if(parts, [&](ColliderState* c) { return !counts(t, *c); });
      if (parts.empty()) continue;
      Touches touches(*this, t.object.get());
      world.contactPairTest(t.object.get(), const_cast<btCollisionObject*>(o), touches);
      for (ColliderState* c : parts)
        if (std::find(touches.hit.begin(), touches.hit.end(), c) != touches.hit.end()) add(t, *c);
    }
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
          case TriggerPhase::Enter: c->onTriggerEnter(arg); break;
          case TriggerPhase::Stay: c->onTriggerStay(arg); break;
          case TriggerPhase::Exit: c->onTriggerExit(arg); break;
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
