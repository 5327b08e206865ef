// The character controller's move, on Bullet convex sweeps of its capsule:
//   1. push out of anything the capsule already overlaps (a height grown under a ceiling,
//      something moved into the player);
//   2. up: the upward part of the move, plus the step height when standing and walking;
//   3. sideways: slide along what is hit, up walkable slopes, never up steeper ones;
//   4. down: back down the step, the downward part of the move, and a step's depth more to stay
//      on stairs when going down them; walkable ground ends the fall, steep ground is slid down.
// If stepping up does not end on walkable ground, the move is made again without the step.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using detail::bt;
using detail::ColliderState;
using detail::toVec;

namespace {

constexpr float kTiny = 1e-5f;
constexpr float kPenetrationSlop = 1e-3f;
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 2;
constexpr float kCeilingY = 0.7f;         // a normal pointing further down than this is a ceiling
constexpr float kEdgeProbeInset = 0.02f;  // how far past a touched edge to look for its top
constexpr float kEdgeProbeReach = 0.05f;
const btVector3 kUpAxis(0, 1, 0);

struct SweepHit {
  ColliderState* collider = nullptr;
  float distance = 0;  // along the sweep, to first contact
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
};

struct TouchRecord {
  Collider* collider;
  Rigidbody* rigidbody;
  btVector3 point, normal, direction;
  float length;
};

struct Attempt {
  btVector3 position;
  CollisionFlags flags = CollisionFlags::None;
  std::vector<TouchRecord> touches;
};

struct SweepFilter final : btCollisionWorld::ConvexResultCallback {
  SweepFilter(const PhysicsWorld::Impl& impl, const ColliderState& self, const btVector3& dir)
      : impl(impl), self(self), dir(dir) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return impl.mayBlockController(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = impl.resolve(r.m_hitCollisionObject, child);
    if (!c || !impl.blocksController(self, *c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Grazing or moving away: not in the way.
    if (n.dot(dir) > -kTiny) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.collider = c;
    hit.normal = n.normalized();
    hit.point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
  const PhysicsWorld::Impl& impl;
  const ColliderState& self;
  btVector3 dir;
  SweepHit hit;
};

// How far each overlapped collider reaches into the capsule, and which way is out.
struct Penetrations final : btCollisionWorld::ContactResultCallback {
  Penetrations(const PhysicsWorld::Impl& impl, const ColliderState& self) : impl(impl), self(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return impl.mayBlockController(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    const bool selfFirst = w0->getCollisionObject() == self.object.get();
    ColliderState* c = impl.resolveWrapper(selfFirst ? w1 : w0);
    float depth = -cp.getDistance();
    if (!c || depth <= kPenetrationSlop || !impl.blocksController(self, *c)) return 0;
    // The normal on B points from B towards A.
    btVector3 out = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    for (auto& d : deepest)
      if (d.collider == c) {
        if (depth > d.depth) d = {c, depth, out};
        return 0;
      }
    deepest.push_back({c, depth, out});
    return 0;
  }
  // Out of everything at once: between a floor and a ceiling the pushes cancel rather than
  // bounce the capsule from one to the other.
  btVector3 push() const {
    btVector3 sum(0, 0, 0);
    for (auto& d : deepest) sum += d.out * d.depth;
    return sum;
  }
  struct Deepest {
    ColliderState* collider;
    float depth;
    btVector3 out;
  };
  const PhysicsWorld::Impl& impl;
  const ColliderState& self;
  std::vector<Deepest> deepest;
};

// What stands under a point, among the things that block this controller.
struct EdgeProbe final : btCollisionWorld::ClosestRayResultCallback {
  EdgeProbe(const PhysicsWorld::Impl& impl, const ColliderState& self, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), impl(impl), self(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return impl.mayBlockController(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = impl.resolve(r.m_collisionObject, child);
    if (!c || !impl.blocksController(self, *c)) return m_closestHitFraction;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  const PhysicsWorld::Impl& impl;
  const ColliderState& self;
};

class CapsuleMotion {
 public:
  CapsuleMotion(PhysicsWorld::Impl& impl, ColliderState& self, const CharacterController& cc)
      : impl_(impl),
        self_(self),
        shape_(static_cast<const btConvexShape&>(*self.built.shape)),
        skin_(std::max(0.0f, cc.skinWidth)),
        minGroundY_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f))) - kTiny),
        stepOffset_(std::max(0.0f, cc.stepOffset)) {
    auto& capsule = static_cast<const btCapsuleShape&>(shape_);
    halfHeight_ = capsule.getHalfHeight() + capsule.getRadius();
    // How far above its lowest point the round bottom touches the steepest walkable slope.
    rampRise_ = capsule.getRadius() * (1 - minGroundY_);
  }

  btVector3 depenetrate(btVector3 pos) {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
      place(pos);
      Penetrations overlaps(impl_, self_);
      impl_.world.contactTest(self_.object.get(), overlaps);
      btVector3 push = overlaps.push();
      if (push.length2() < kPenetrationSlop * kPenetrationSlop) break;
      pos += push;
    }
    return pos;
  }

  Attempt attempt(const btVector3& start, const btVector3& sideways, float up, float down, float stepUp, float snap) {
    Attempt a;
    a.position = start;
    climbLimit_ = start.y() - halfHeight_ + std::max(stepOffset_, rampRise_) + kTiny;
    float climbedStep = 0;
    if (up + stepUp > kTiny) {
      float risen = straight(a, kUpAxis, up + stepUp);
      if (risen < up + stepUp - kTiny && up > 0) a.flags |= CollisionFlags::Above;
      climbedStep = std::max(0.0f, risen - up);
    }
    if (sideways.length2() > kTiny * kTiny) slide(a, sideways, true);
    fall(a, climbedStep + down, snap);
    return a;
  }

  void place(const btVector3& pos) { self_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos)); }

 private:
  bool walkable(const btVector3& n) const { return n.y() >= minGroundY_; }

  std::optional<SweepHit> sweep(const btVector3& from, const btVector3& delta) {
    float length = delta.length();
    if (length < kTiny) return std::nullopt;
    SweepFilter filter(impl_, self_, delta / length);
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), from + delta);
    impl_.world.convexSweepTest(&shape_, a, b, filter);
    if (!filter.hit.collider) return std::nullopt;
    SweepHit hit = filter.hit;
    hit.distance = filter.m_closestHitFraction * length;
    return hit;
  }

  // How far to go towards a hit and still keep the skin between us and it.
  float advance(const SweepHit& hit, const btVector3& dir) const {
    float approach = std::max(-dir.dot(hit.normal), 0.1f);
    return std::max(0.0f, hit.distance - skin_ / approach);
  }

  void record(Attempt& a, const SweepHit& hit, const btVector3& dir, float length) {
    Collider* c = hit.collider->collider;
    for (auto& t : a.touches)
      if (t.collider == c) return;  // one call per collider and move: the first touch
    Rigidbody* rb = hit.collider->body ? hit.collider->body->rigidbody : nullptr;
    a.touches.push_back({c, rb, hit.point, hit.normal, dir, length});
  }

  float straight(Attempt& a, const btVector3& dir, float distance) {
    auto hit = sweep(a.position, dir * distance);
    if (!hit) {
      a.position += dir * distance;
      return distance;
    }
    float travel = advance(*hit, dir);
    a.position += dir * travel;
    record(a, *hit, dir, travel);
    return travel;
  }

  // Moves along `disp`, turning along what is hit. Sideways, a wall or a too-steep slope stops
  // the part of the move into it; a walkable slope lifts the capsule along itself.
  void slide(Attempt& a, const btVector3& disp, bool sideways) {
    const btVector3 phaseDir = disp.normalized();
    btVector3 remaining = disp;
    float moved = 0;
    for (int i = 0; i < kSlideIterations; ++i) {
      float length = remaining.length();
      if (length < kTiny) break;
      btVector3 dir = remaining / length;
      auto hit = sweep(a.position, remaining);
      if (!hit) {
        a.position += remaining;
        break;
      }
      float travel = advance(*hit, dir);
      a.position += dir * travel;
      moved += travel;
      record(a, *hit, phaseDir, moved);
      btVector3 n = hit->normal;
      // An edge above the step height leans like a slope under the round bottom, but it is a wall.
      const bool climbable = walkable(n) && (!sideways || hit->point.y() <= climbLimit_);
      if (climbable) {
        if (!sideways) {
          a.flags |= CollisionFlags::Below;
          break;
        }
      } else if (n.y() < -kCeilingY) {
        a.flags |= CollisionFlags::Above;  // a ceiling grazed on the way: slide under it
      } else {
        a.flags |= CollisionFlags::Sides;
        // A wall or a slope too steep to walk: it stops the move into it, and never lifts us.
        if (sideways && n.y() > 0) {
          n.setY(0);
          if (n.length2() < kTiny) break;
          n.normalize();
        }
      }
      remaining = dir * (length - travel);
      remaining -= n * remaining.dot(n);
      if (remaining.dot(disp) <= 0) break;  // never slide back the way we came
    }
  }

  void fall(Attempt& a, float drop, float snap) {
    if (drop + snap < kTiny) return;
    const btVector3 down = -kUpAxis;
    auto hit = sweep(a.position, down * (drop + snap));
    if (!hit) {
      a.position += down * drop;
      return;
    }
    if (walkable(hit->normal) || onStepEdge(*hit, a.position)) {
      float travel = advance(*hit, down);
      a.position += down * travel;
      a.flags |= CollisionFlags::Below;
      record(a, *hit, down, travel);
      return;
    }
    if (hit->distance > drop) {
      a.position += down * drop;  // steep ground only within the stair snap: just fall
      return;
    }
    // Steep ground: slide down along it with what is left of the fall.
    float travel = advance(*hit, down);
    a.position += down * travel;
    a.flags |= CollisionFlags::Sides;
    record(a, *hit, down, travel);
    btVector3 rest = down * (drop - travel);
    rest -= hit->normal * rest.dot(hit->normal);
    if (rest.length2() > kTiny * kTiny) slide(a, rest, false);
  }

  // Touching the edge of a step from above: the contact leans, but the surface just past the
  // edge is walkable ground, if the step is not higher than the capsule may climb.
  bool onStepEdge(const SweepHit& hit, const btVector3& centre) {
    if (hit.point.y() > climbLimit_) return false;
    btVector3 out = hit.point - centre;
    out.setY(0);
    if (out.length2() < kTiny) return false;
    btVector3 probe = hit.point + out.normalized() * kEdgeProbeInset;
    EdgeProbe ray(impl_, self_, probe + kUpAxis * kEdgeProbeReach, probe - kUpAxis * kEdgeProbeReach);
    impl_.world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    return ray.hasHit() && walkable(ray.m_hitNormalWorld.normalized());
  }

  PhysicsWorld::Impl& impl_;
  ColliderState& self_;
  const btConvexShape& shape_;
  float skin_;
  float minGroundY_;
  float stepOffset_;
  float halfHeight_ = 0;
  float rampRise_ = 0;
  float climbLimit_ = 0;  // highest contact a sideways move may climb over, this attempt
};

}  // namespace

CollisionFlags PhysicsWorld::Impl::moveController(CharacterController& cc, vec3 delta) {
  syncIfStale();
  ColliderState* self = cc.state_;
  if (!self) return CollisionFlags::None;
  // A height or radius set since the capsule was built (crouching) counts from this move on.
  if (detail::readShapeParams(cc, false) != self->params) rehome(*self, nullptr);
  if (!self->object) return CollisionFlags::None;

  Transform& t = cc.transform();
  const btVector3 offset = bt(t.transformPoint(cc.center) - t.position());
  const btVector3 start = bt(t.position()) + offset;
  const bool wasGrounded = cc.isGrounded();

  CapsuleMotion motion(*this, *self, cc);
  const btVector3 from = motion.depenetrate(start);
  const btVector3 sideways(delta.x, 0, delta.z);
  const float up = std::max(delta.y, 0.0f), down = std::max(-delta.y, 0.0f);
  const float step = std::max(0.0f, cc.stepOffset);
  const bool canStep = wasGrounded && step > 0 && sideways.length2() > kTiny * kTiny;
  const float snap = wasGrounded && up == 0 ? step : 0.0f;

  Attempt result = motion.attempt(from, sideways, up, down, canStep ? step : 0.0f, snap);
  if (canStep && !has(result.flags, CollisionFlags::Below)) result = motion.attempt(from, sideways, up, down, 0, snap);

  const std::uint64_t before = Transform::latestVersion();
  t.setPosition(toVec(result.position - offset));
  motion.place(result.position);
  world.updateSingleAabb(self->object.get());
  noteMoved(*self);
  self->seenVersion = t.worldVersion();
  if (cc.object().children().empty()) noteOwnWrite(before);

  const float dt = cc.time().deltaTime;
  cc.flags_ = result.flags;
  cc.velocity_ = dt > 0 ? toVec(result.position - from) / dt : vec3(0.0f);

  for (const TouchRecord& touch : result.touches) {
    if (!touch.collider->inPhysicsWorld()) continue;  // switched off by an earlier callback
    ControllerHit hit{
        &cc,         touch.collider, touch.rigidbody, toVec(touch.point), toVec(touch.normal), toVec(touch.direction),
        touch.length};
    auto comps = cc.object().components();
    for (auto& comp : comps)
      if (comp->isActiveAndEnabled())
        cc.world().guard(comp.get(), "onControllerHit", [&] { comp->onControllerHit(hit); });
  }
  return result.flags;
}

}  // namespace engine
