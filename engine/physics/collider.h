#pragma once
// Collider shapes. The fields are scene values; the physics system keeps the Bullet side in step
// with them (shape, pose, enabled, trigger). Navigation reads the same shapes to bake its mesh.
//
// Everything here is inline on purpose: a library that only reads or creates colliders (the nav
// baker, the benchmark level) links without the physics library, and a world without physics
// simply has no one listening.
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace engine {

class Collider;
class Rigidbody;
class PhysicsWorld;

namespace detail {
struct ColliderState;
inline std::uint64_t nextColliderSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}
}  // namespace detail

enum class ColliderKind { Box, Sphere, Capsule, Mesh, Controller };

// Told when a collider enters or leaves the world. The physics system is the listener.
class ColliderListener {
 public:
  virtual void colliderEnabled(Collider&) = 0;
  virtual void colliderDisabled(Collider&) = 0;
  virtual void colliderDestroyed(Collider&) = 0;

 protected:
  ~ColliderListener() = default;
};

class Collider : public Component {
 public:
  vec3 center{0.0f};
  bool isTrigger = false;
  // A trigger volume that ray and line casts still hit (the spider's body).
  bool rayVisible = false;

  void fields(Fields& f) override {
    f("center", center);
    f("isTrigger", isTrigger);
    f("rayVisible", rayVisible);
  }

  virtual ColliderKind kind() const = 0;

  // Unique for the life of the process and increasing in creation order; orders trigger events.
  std::uint64_t serial() const { return serial_; }
  // In the physics world right now (enabled, on an active object, with a physics system).
  bool inPhysicsWorld() const { return state_ != nullptr; }

  void onEnable() override {
    if (auto* l = listener()) l->colliderEnabled(*this);
  }
  void onDisable() override {
    if (auto* l = listener()) l->colliderDisabled(*this);
  }
  void onDestroy() override {
    if (auto* l = listener()) l->colliderDestroyed(*this);
  }

 private:
  friend class PhysicsWorld;
  ColliderListener* listener() const {
    for (auto& s : world().systems())
      if (auto* l = dynamic_cast<ColliderListener*>(s.get())) return l;
    return nullptr;
  }

  std::uint64_t serial_ = detail::nextColliderSerial();
  detail::ColliderState* state_ = nullptr;
  // Bumped on every entry into the world, so events queued for an earlier stay can tell.
  std::uint32_t generation_ = 0;
};

class BoxCollider final : public Collider {
  COMPONENT_TYPE(BoxCollider)
 public:
  vec3 size{1.0f};
  void fields(Fields& f) override {
    Collider::fields(f);
    f("size", size);
  }
  ColliderKind kind() const override { return ColliderKind::Box; }
};

class SphereCollider final : public Collider {
  COMPONENT_TYPE(SphereCollider)
 public:
  float radius = 0.5f;
  void fields(Fields& f) override {
    Collider::fields(f);
    f("radius", radius);
  }
  ColliderKind kind() const override { return ColliderKind::Sphere; }
};

// Axis 0 = x, 1 = y, 2 = z; height includes both caps.
class CapsuleCollider final : public Collider {
  COMPONENT_TYPE(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  void fields(Fields& f) override {
    Collider::fields(f);
    f("radius", radius);
    f("height", height);
    f("direction", direction);
  }
  ColliderKind kind() const override { return ColliderKind::Capsule; }
};

// Triangles in the object's local space. Only a convex mesh may sit on a moving body.
// The physics system notices a change of the convex flag or of the vertex or index count at
// the next physics step; after editing the numbers in place, call shapeChanged().
class MeshCollider final : public Collider {
  COMPONENT_TYPE(MeshCollider)
 public:
  std::vector<vec3> vertices;
  std::vector<int> triangles;  // three indices per triangle
  bool convex = false;
  void fields(Fields& f) override {
    Collider::fields(f);
    f("vertices", vertices);
    f("triangles", triangles);
    f("convex", convex);
  }
  ColliderKind kind() const override { return ColliderKind::Mesh; }
  void shapeChanged() { ++editCount_; }
  std::uint32_t editCount() const { return editCount_; }

 private:
  std::uint32_t editCount_ = 0;
};

}  // namespace engine
