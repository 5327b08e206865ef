#pragma once
// Inside the physics system: the Bullet objects behind each collider, body and joint, and the
// bookkeeping that keeps them in step with the scene. Only the physics library includes this.
//
// Shapes and poses are built lazily: a collider that enters the world is queued, and the next
// sync (each physics step, and any query or move that finds the scene changed) builds it. A sync
// is skipped outright when no transform anywhere has changed and nothing was added or removed;
// otherwise it looks only at what Transform's change log reaches (the changed objects and their
// descendants), so static colliders nobody moves cost nothing. The trigger pass likewise tests
// again only pairs with a side that moved since the last pass and keeps the others' answers.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ignored_pairs.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_factory.h"
#include "engine/physics/trigger_tracker.h"

namespace engine::detail {

// btCollisionObject::getUserIndex() tells what getUserPointer() points at.
inline constexpr int kColliderEntry = 1;
inline constexpr int kBodyEntry = 2;

struct BodyState;

struct ColliderState {
  Collider* collider = nullptr;
  std::uint64_t serial = 0;
  std::uint64_t objectId = 0;
  ShapeParams params;
  BuiltShape built;
  // Standalone Bullet object: static colliders, triggers (also those on bodies), controllers.
  std::unique_ptr<btCollisionObject> object;
  BodyState* body = nullptr;  // the rigid body this collider belongs to
  int childIndex = -1;        // its place in the body's compound (solid colliders on bodies)
  btTransform childTransform = btTransform::getIdentity();
  int layer = 0;
  bool rayVisible = false;
  bool ready = false;       // built (possibly with no usable shape)
  bool handMoved = false;   // moved by hand since it entered the world
  bool ownerCheck = false;  // a body came or went above it: find its owner again
  bool pending = false;     // in the list the next sync builds or re-checks
  std::uint64_t entry = 0;  // order of entry into the world
  bool moved = false;       // placed, built or re-paired since the last trigger pass
  std::uint64_t seenVersion = 0;

  bool trigger() const { return params.trigger; }
  bool controller() const { return params.kind == ColliderKind::Controller; }
  bool hasShape() const { return built.shape != nullptr; }
  bool movable() const { return body || controller() || handMoved; }
  btTransform worldTransform() const;
};

struct BodyState {
  Rigidbody* rigidbody = nullptr;
  std::uint64_t objectId = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btSphereShape placeholder{0.05f};      // stands in while the body has no solid collider
  std::vector<ColliderState*> solids;    // compound children, in order
  std::vector<ColliderState*> triggers;  // trigger colliders riding on the body
  std::uint64_t seenVersion = 0;
  bool inWorld = false;
  bool dirty = true;        // compound or properties must be rebuilt
  bool awake = false;       // was active after the last step
  bool moved = false;       // moved or rebuilt since the last trigger pass
  std::uint32_t epoch = 0;  // bumped whenever the body is added to the Bullet world
  // What the Bullet body was built with.
  float mass = 0;
  bool kinematic = false, gravity = true;
  float drag = 0, angularDrag = 0;

  bool dynamic() const { return body && !kinematic; }
};

struct JointState {
  HingeJoint* joint = nullptr;
  std::unique_ptr<btHingeConstraint> constraint;
  BodyState* a = nullptr;
  BodyState* b = nullptr;
  std::uint32_t epochA = 0, epochB = 0;
  bool warned = false;
};

// Only pairs that need contacts reach the narrow phase: a dynamic body against anything solid.
struct PairFilter final : btOverlapFilterCallback {
  explicit PairFilter(PhysicsWorld::Impl& impl) : impl(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  PhysicsWorld::Impl& impl;
};

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Impl {
  using ColliderState = detail::ColliderState;
  using BodyState = detail::BodyState;
  using JointState = detail::JointState;

  Impl();
  ~Impl();

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  detail::PairFilter filter{*this};

  World* engine = nullptr;
  std::vector<std::unique_ptr<ColliderState>> colliders;  // in order of entry
  std::vector<std::unique_ptr<BodyState>> bodies;
  std::vector<std::unique_ptr<JointState>> joints;
  detail::IgnoredPairs ignored;
  detail::TriggerTracker triggers;
  bool structureDirty = false;
  // Colliders to build, or whose owner to find again, at the next sync.
  std::vector<ColliderState*> pending;
  std::uint64_t entries = 0;
  // What lives on each object, to find what a transform change reaches.
  struct OnObject {
    std::vector<ColliderState*> colliders;
    std::vector<BodyState*> bodies;
  };
  std::unordered_map<const Object*, OnObject> onObject;
  std::uint64_t changeEpoch = 0;  // Transform's change-log epoch when this world last cleared it
  // What moved since the last trigger pass; only pairs with a side in here are tested again.
  std::vector<ColliderState*> movedColliders;
  std::vector<BodyState*> movedBodies;
  // The pairs found in the last trigger pass, (trigger, other).
  std::vector<std::pair<ColliderState*, ColliderState*>> lastPairs;
  bool adopted = false;
  std::uint64_t syncedVersion = 0;

  // ---- registration (physics_world.cpp) ----
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void addJoint(HingeJoint& j);
  void removeJoint(HingeJoint& j);
  void adoptLiveComponents(World& w);
  void markSubtree(Object& o);
  void queue(ColliderState& c);
  template <class Drop>
  void forgetOn(const Object* o, Drop drop);

  // ---- keeping Bullet in step (physics_sync.cpp) ----
  // full: also re-read shape fields, layers and body settings (once per physics step).
  void sync(bool full);
  void syncIfStale() { sync(false); }
  void step(float dt);
  BodyState* ownerOf(const Collider& c) const;
  void build(ColliderState& c, BodyState* owner);
  void unbuild(ColliderState& c);
  void rehome(ColliderState& c, BodyState* owner);
  void rebuildBody(BodyState& b);
  void removeBodyFromWorld(BodyState& b);
  void refreshProperties();
  void syncPoses();
  void gatherMoved(const Object& o, std::vector<ColliderState*>& cs, std::vector<BodyState*>& bs) const;
  void syncPose(ColliderState& c);
  void syncPose(BodyState& b);
  void placeStandalone(ColliderState& c);
  void writeBack();
  void syncJoints();
  void dropJoint(JointState& j);
  // After our own write to a transform: stay in sync if nothing else had changed.
  void noteOwnWrite(std::uint64_t versionBefore);

  // ---- triggers (physics_triggers.cpp) ----
  void noteMoved(ColliderState& c);
  void noteMoved(BodyState& b);
  // c or b leaves Bullet: nothing of it may be kept from an earlier pass.
  void forgetMoves(ColliderState& c);
  void forgetMoves(BodyState& b);
  std::vector<detail::Overlap> findOverlaps();
  void deliver(const std::vector<detail::TriggerEvent>& events);

  // ---- queries and filters (physics_queries.cpp) ----
  ColliderState* resolve(const btCollisionObject* o, int childIndex) const;
  ColliderState* resolveWrapper(const btCollisionObjectWrapper* w) const;
  bool isIgnored(const ColliderState& a, const ColliderState& b) const;
  bool blocksController(const ColliderState& self, const ColliderState& other) const;
  bool mayBlockController(const ColliderState& self, const btCollisionObject* o) const;
  std::optional<RaycastHit> cast(vec3 from, vec3 to, std::int32_t mask);
  RaycastHit hitFor(const ColliderState& c, vec3 point, vec3 normal, float distance) const;

  // ---- character controllers (controller_motion.cpp) ----
  CollisionFlags moveController(CharacterController& cc, vec3 delta);
};

}  // namespace engine
