#pragma once
// The physics system: owns the Bullet world, keeps it in step with the scene's colliders,
// bodies, joints and controllers, runs one Bullet step per engine physics step, writes moving
// bodies back to their transforms and delivers trigger events.
//
// Trigger events, after each physics step, in this order: every enter, then every stay (pairs
// that already overlapped), then every exit, each sorted by (trigger, other) in creation order.
// Both objects are told: the trigger's components get the other collider, the other's components
// get the trigger. A pair counts only if one side can move: a rigid body, a character controller,
// or a collider whose transform has been moved by hand (from the first such move on; this covers
// navigation agents and animated volumes). A collider that is switched off, disabled or destroyed
// leaves its overlaps without an exit; back on inside a volume it enters afresh.
//
// Bodies at rest fall asleep, kinematic ones too, and stay asleep until something moves into
// them, a force or velocity is applied, their transform is moved by hand (to another pose) or a
// joint takes hold of them.
//
// Poses moved by hand and colliders switched on or off count at once, also for casts made in
// the same frame. Field values written at run time (sizes, isTrigger, rayVisible, layers, a
// body's mass or isKinematic) count from the next physics step.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

class btDiscreteDynamicsWorld;

namespace engine {

class ComponentRegistry;
class HingeJoint;
class Rigidbody;

// A solid collider of a dynamic body sunk into another solid collider, by depth metres.
struct Penetration {
  Collider* body = nullptr;
  Collider* other = nullptr;
  float depth = 0.0f;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;        // the collider's own object (its tag and name)
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  vec3 point{0.0f};
  vec3 normal{0.0f};
  float distance = 0.0f;
};

class PhysicsWorld final : public System, public ColliderListener {
 public:
  static constexpr float kMaxCastDistance = 10000.0f;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics system of a world that has one, else nullptr.
  static PhysicsWorld* of(World& world) { return world.system<PhysicsWorld>(); }

  // Nearest solid collider (or ray-visible trigger) along the ray whose layer is in the mask.
  // Colliders that contain the origin are passed through. Direction need not be unit length.
  std::optional<RaycastHit> raycast(vec3 origin, vec3 direction, float maxDistance = kMaxCastDistance,
                                    std::int32_t layerMask = kDefaultMask);
  std::optional<RaycastHit> linecast(vec3 from, vec3 to, std::int32_t layerMask = kDefaultMask);

  // Ignored pairs neither touch, nor block a controller, nor report trigger events. A pair holds
  // until it is cleared or either collider is destroyed, through switching off and on.
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool collisionIgnored(const Collider& a, const Collider& b) const;

  // Every dynamic body's solid collider sunk deeper than minDepth into another solid collider
  // (not of the same body), body by body in order of entry. For content checks.
  std::vector<Penetration> penetrations(float minDepth);

  vec3 gravity() const;
  void setGravity(vec3 g);

  // The body a collider belongs to (on its object or an ancestor), once it is in the world.
  Rigidbody* attachedRigidbody(const Collider& collider);

  // The Bullet world itself, for benchmarks and debugging views.
  btDiscreteDynamicsWorld& bullet();

  // System
  void fixedStep(World& world, float dt) override;
  void sceneLoaded(World& world) override;

  // ColliderListener
  void colliderEnabled(Collider& c) override;
  void colliderDisabled(Collider& c) override;
  void colliderDestroyed(Collider& c) override;

  // Engine side of the physics components; games call the components instead.
  void bodyEnabled(Rigidbody& body);
  void bodyDisabled(Rigidbody& body);
  void jointEnabled(HingeJoint& joint);
  void jointDisabled(HingeJoint& joint);
  CollisionFlags moveController(CharacterController& controller, vec3 delta);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The world's physics system; throws std::logic_error when the world has none.
PhysicsWorld& physics(World& world);

void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
