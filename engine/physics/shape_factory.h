#pragma once
// Turns a collider's fields into a Bullet shape, with the object's scale baked in. Bad content
// never stops the game: it is logged once per change, naming the object, and replaced:
//   - a size, radius or height that is negative becomes its absolute value; zero or not a
//     number becomes 1 cm;
//   - a capsule direction other than 0, 1, 2 becomes 1 (y);
//   - mesh triangles with an index out of range, and a trailing partial triangle, are skipped;
//     a mesh left with no triangles becomes the convex hull of its vertices, and one with no
//     vertices at all takes no part in physics;
//   - a non-convex mesh on a body or used as a trigger becomes its convex hull.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"

namespace engine::detail {

// What a shape was built from; when this changes, the shape is built again.
struct ShapeParams {
  ColliderKind kind = ColliderKind::Box;
  vec3 dims{0.0f};  // box size; (radius, height, direction) for capsules and controllers; radius
  vec3 scale{1.0f};
  bool trigger = false;
  bool hull = false;  // meshes: build the convex hull
  std::size_t vertexCount = 0, indexCount = 0;
  const void* vertexData = nullptr;
  const void* indexData = nullptr;
  std::uint32_t edits = 0;
  friend bool operator==(const ShapeParams&, const ShapeParams&) = default;
};

// The scale is looked up unless given: it changes only with a pose, so the per-step check of
// the other fields passes the scale it already has.
ShapeParams readShapeParams(const Collider& collider, bool onBody, const vec3* knownScale = nullptr);
// Whether the collider's fields still give `params` (its scale aside): the per-step check, kept
// cheaper than reading the params afresh.
bool sameShapeFields(const Collider& collider, bool onBody, const ShapeParams& params);
// The scale a shape is built with (signed for meshes, so a mirrored mesh stays mirrored).
vec3 shapeScale(const Collider& collider);

// Enough of the shape to tell whether a point lies inside it (local coordinates).
struct Containment {
  enum class Kind { Never, Box, Sphere, Capsule, Hull } kind = Kind::Never;
  btVector3 halfExtents{0, 0, 0};
  float radius = 0;
  float halfSegment = 0;  // capsules: half the length of the inner segment
  int axis = 1;
  bool contains(const btVector3& local, const btCollisionShape& shape) const;
};

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;  // null: nothing usable
  std::unique_ptr<btTriangleMesh> mesh;     // the triangles a mesh shape points at
  Containment containment;
};

BuiltShape buildShape(const Collider& collider, const ShapeParams& params);

// The capsule of a controller: radius and inner segment in world units.
struct CapsuleSize {
  float radius;
  float segment;
};
CapsuleSize controllerCapsule(const ShapeParams& params);

}  // namespace engine::detail
