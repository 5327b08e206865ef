#pragma once
// Collider shapes. The fields are scene values; the physics system keeps the Bullet side in step
// with them (shape, pose, enabled, trigger). Navigation reads the same shapes to bake its mesh.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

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
};

class BoxCollider final : public Collider {
  COMPONENT_TYPE(BoxCollider)
 public:
  vec3 size{1.0f};
  void fields(Fields& f) override {
    Collider::fields(f);
    f("size", size);
  }
};

class SphereCollider final : public Collider {
  COMPONENT_TYPE(SphereCollider)
 public:
  float radius = 0.5f;
  void fields(Fields& f) override {
    Collider::fields(f);
    f("radius", radius);
  }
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
};

// Triangles in the object's local space. Only a convex mesh may sit on a moving body.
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
};

}  // namespace engine
