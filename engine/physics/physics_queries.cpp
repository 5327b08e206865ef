// Ray and line casts, and the filters that decide which colliders meet which.
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/ray_entry.h"

namespace engine {

using detail::BodyState;
using detail::bt;
using detail::ColliderState;
using detail::toVec;

namespace {

// Where Bullet has the collider now (a body's solid colliders sit inside its compound).
btTransform bulletPose(const ColliderState& c) {
  // The collider's own object comes first: a trigger on a body has both an object and a body, but
  // no place in the compound.
  if (c.object) return c.object->getWorldTransform();
  return c.body->body->getWorldTransform() * c.childTransform;
}

// The origin is taken into the shape's local space, where containment is tested. Shapes of kind
// Never skip that work.
bool startsInside(const ColliderState& c, const btVector3& origin) {
  const detail::Containment& k = c.built.containment;
  if (k.kind == detail::Containment::Kind::Never) return false;
  return k.contains(bulletPose(c).invXform(origin), *c.built.shape);
}

// Nearest hit that is not a collider holding the ray's origin. Layers and hidden triggers are
// filtered by Bullet's own group test; only a body's children need checking one by one.
struct NearestHit final : btCollisionWorld::RayResultCallback {
  NearestHit(const PhysicsWorld::Impl& impl, const btVector3& from, std::int32_t mask) : impl(impl), from(from) {
    m_collisionFilterMask = mask;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a body's compound Bullet puts the child's index here; for a mesh it is the triangle,
    // which resolve ignores on a standalone collider.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = impl.resolve(r.m_collisionObject, child);
    if (!c) return m_closestHitFraction;
    // A body's children share one broadphase entry, so its group cannot speak for each child's
    // layer. With mask 1, a child on layer 3 has bit 8, and 8 & 1 is 0: skipped. Returning the old
    // fraction keeps the ray open for hits farther on.
    if (c->body && !c->object && (layerBit(c->layer) & m_collisionFilterMask) == 0) return m_closestHitFraction;
    if (startsInside(*c, from)) return m_closestHitFraction;
    accept(*c, r.m_hitFraction,
           normalInWorldSpace ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    return r.m_hitFraction;
  }
  void accept(ColliderState& c, float fraction, const btVector3& n) {
    m_closestHitFraction = fraction;
    hit = &c;
    normal = n;
  }
  const PhysicsWorld::Impl& impl;
  btVector3 from;
  ColliderState* hit = nullptr;
  btVector3 normal{0, 0, 0};
};

// Walks the broadphase along the ray. Boxes, spheres and capsules standing alone (nearly every
// collider in a level) are met exactly by ray_entry; the rest go through Bullet's own tests.
struct RayWalk final : btBroadphaseRayCallback {
  RayWalk(NearestHit& nearest, const btVector3& from, const btVector3& to) : nearest(nearest), from(from), to(to) {
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // The broadphase walk reads the inverse direction, its signs and the length. An axis the ray
      // does not move along gets a huge value in place of a division by zero: a ray of 10 down -z
      // has z inverse -1, z sign 1 and length 10.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than fraction 0, so the remaining objects need no test.
    if (nearest.m_closestHitFraction == 0) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!nearest.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
    // Only a standalone collider can take the exact path; a body's entry points at a BodyState and
    // its compound goes to Bullet below, which reports back through addSingleResult.
    if (o->getUserIndex() == detail::kColliderEntry) {
      auto& c = *static_cast<ColliderState*>(o->getUserPointer());
      if (exact(c, o->getWorldTransform())) return true;
    }
    btCollisionObjectWrapper wrapper(nullptr, o->getCollisionShape(), o, o->getWorldTransform(), -1, -1);
    btCollisionWorld::rayTestSingleInternal(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &wrapper, nearest);
    return true;
  }
  // True when the shape was one ray_entry knows.
  bool exact(ColliderState& c, const btTransform& pose) {
    using Kind = detail::Containment::Kind;
    const detail::Containment& k = c.built.containment;
    if (k.kind != Kind::Box && k.kind != Kind::Sphere && k.kind != Kind::Capsule) return false;
    // Both ends of the work are in the shape's own axes. The direction keeps the ray's full
    // length, so t is a fraction of the ray like Bullet's: entering 4 units into a ray of 10 gives
    // 0.4.
    const btVector3 o = pose.invXform(from);
    const btVector3 d = (to - from) * pose.getBasis();  // into the shape's axes
    std::optional<detail::RayEntry> entry = k.kind == Kind::Box ? detail::rayIntoBox(o, d, k.halfExtents)
                                            : k.kind == Kind::Sphere
                                                ? detail::rayIntoSphere(o, d, k.radius)
                                                : detail::rayIntoCapsule(o, d, k.radius, k.halfSegment, k.axis);
    // The normal is turned back to world axes. On an equal fraction the earlier hit stays.
    if (entry && entry->t < nearest.m_closestHitFraction) nearest.accept(c, entry->t, pose.getBasis() * entry->normal);
    // A miss also returns true, or Bullet would test the same shape again.
    return true;
  }
  NearestHit& nearest;
  btVector3 from, to;
};

}  // namespace

// The user index tells the type behind the user pointer, so it must be checked before each cast. A
// child index outside the body's solids gives null, as when the placeholder sphere is hit; callers
// must expect that.
ColliderState* PhysicsWorld::Impl::resolve(const btCollisionObject* o, int childIndex) const {
  if (!o) return nullptr;
  if (o->getUserIndex() == detail::kColliderEntry) return static_cast<ColliderState*>(o->getUserPointer());
  if (o->getUserIndex() == detail::kBodyEntry) {
    auto* b = static_cast<BodyState*>(o->getUserPointer());
    if (childIndex >= 0 && childIndex < int(b->solids.size())) return b->solids[std::size_t(childIndex)];
  }
  return nullptr;
}

ColliderState* PhysicsWorld::Impl::resolveWrapper(const btCollisionObjectWrapper* w) const {
  // A collider's own shape knows it; triangles of a mesh and body compounds are looked up.
  if (auto* c = static_cast<ColliderState*>(w->getCollisionShape()->getUserPointer())) return c;
  return resolve(w->getCollisionObject(), w->m_index);
}

bool PhysicsWorld::Impl::isIgnored(const ColliderState& a, const ColliderState& b) const {
  return ignored.contains(a.serial, b.serial);
}

bool PhysicsWorld::Impl::blocksController(const ColliderState& self, const ColliderState& other) const {
  if (&other == &self || other.trigger() || isIgnored(self, other)) return false;
  // The controller's own parts (what hangs under its object) never stop it.
  const Object* own = &self.collider->object();
  // The walk starts at the other collider's own object, so a second collider on the controller's
  // object does not block it either.
  for (const Object* o = &other.collider->object(); o; o = o->parent())
    if (o == own) return false;
  return true;
}

// Early test per Bullet object. A body with any solid passes, because the child that is hit is not
// known yet; the sweep, contact and ray callbacks then ask blocksController about that child.
bool PhysicsWorld::Impl::mayBlockController(const ColliderState& self, const btCollisionObject* o) const {
  if (o == self.object.get()) return false;
  if (o->getUserIndex() == detail::kColliderEntry)
    return blocksController(self, *static_cast<ColliderState*>(o->getUserPointer()));
  if (o->getUserIndex() == detail::kBodyEntry) return !static_cast<BodyState*>(o->getUserPointer())->solids.empty();
  return false;
}

RaycastHit PhysicsWorld::Impl::hitFor(const ColliderState& c, vec3 point, vec3 normal, float distance) const {
  RaycastHit hit;
  hit.collider = c.collider;
  hit.object = &c.collider->object();
  // Stays null for a collider without a body; a trigger riding on a body reports that body.
  hit.rigidbody = c.body ? c.body->rigidbody : nullptr;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

std::optional<RaycastHit> PhysicsWorld::Impl::cast(vec3 from, vec3 to, std::int32_t mask) {
  // Poses are brought up to date first, or the ray would meet colliders where they stood at the
  // last sync.
  syncIfStale();
  const btVector3 a = bt(from), b = bt(to);
  NearestHit nearest(*this, a, mask);
  RayWalk walk(nearest, a, b);
  broadphase.rayTest(a, b, walk);
  if (!nearest.hit) return std::nullopt;
  const float f = nearest.m_closestHitFraction;
  // A zero normal is passed on as it is, since normalizing it would divide by zero.
  vec3 normal = toVec(nearest.normal.length2() > 0 ? nearest.normal.normalized() : nearest.normal);
  // From x = 0 to x = 10 with a fraction of 0.25, the point is x = 2.5 and the distance 2.5.
  return hitFor(*nearest.hit, from + (to - from) * f, normal, glm::length(to - from) * f);
}

// ---- contact pairs -----------------------------------------------------------------------------

namespace detail {

namespace {
BodyState* bodyEntry(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyEntry ? static_cast<BodyState*>(o->getUserPointer()) : nullptr;
}
ColliderState* colliderEntry(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderEntry ? static_cast<ColliderState*>(o->getUserPointer()) : nullptr;
}
bool solidPartner(const btCollisionObject* o) {
  // A body without solids has only its placeholder sphere, which must not collide with anything.
  if (BodyState* b = bodyEntry(o)) return !b->solids.empty();
  if (ColliderState* c = colliderEntry(o)) return !c->trigger();
  return false;
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
  BodyState* ba = bodyEntry(a);
  BodyState* bb = bodyEntry(b);
  const bool movesA = ba && ba->dynamic() && !ba->solids.empty();
  const bool movesB = bb && bb->dynamic() && !bb->solids.empty();
  // One side must be a dynamic body with solids, so static against static or kinematic makes no
  // pair. A dynamic body against a controller does, as a controller counts as a solid collider.
  if (!(movesA || movesB) || (ba && ba == bb) || !solidPartner(a) || !solidPartner(b)) return false;
  // With no ignored pairs the lists below need not be built.
  if (impl.ignored.empty()) return true;
  // One ignored pair between their colliders keeps the two objects apart.
  auto collidersOf = [](const btCollisionObject* o, BodyState* body) {
    // solidPartner has passed both objects, so one without a body has a collider entry and no null
    // gets in.
    std::vector<const ColliderState*> out;
    if (body)
      out.assign(body->solids.begin(), body->solids.end());
    else
      out.push_back(colliderEntry(o));
    return out;
  };
  // Three solids against two take up to six lookups, and a single match drops the contacts of all
  // six.
  for (const ColliderState* x : collidersOf(a, ba))
    for (const ColliderState* y : collidersOf(b, bb))
      if (impl.isIgnored(*x, *y)) return false;
  return true;
}

}  // namespace detail

}  // namespace engine
