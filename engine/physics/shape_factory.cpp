/*
 * Reads a collider's fields into ShapeParams, tells whether they still match the ones a shape was
 * built from, and builds the Bullet shape together with a Containment for point tests. The params
 * hold the values as written and buildShape corrects them, so a negative size still equals itself
 * at the next check and does not look like a change. Sizes are multiplied by the object's scale
 * before Bullet sees them. Mesh params hold no vertices, so meshShape goes back to the collider
 * for them.
 */
#include "engine/physics/shape_factory.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"

namespace engine::detail {

namespace {

constexpr float kSmallest = 0.01f;
constexpr float kHullMargin = 0.005f;

// A dimension fit to build with, warning when the content had to be corrected.
float sane(float value, const Collider& c, const char* what) {
  // For example, -2 becomes 2, while 0, NaN and either infinity become 0.01.
  if (std::isfinite(value) && value > 0) return value;
  float fixed = std::isfinite(value) && value < 0 ? -value : kSmallest;
  log::warning(c.typeName(), " on '", c.object().path(), "': ", what, " ", value, " is not a positive size; using ",
               fixed);
  return fixed;
}

int saneAxis(int direction, const Collider& c) {
  if (direction >= 0 && direction <= 2) return direction;
  log::warning("CapsuleCollider on '", c.object().path(), "': direction ", direction, " is not 0, 1 or 2; using 1 (y)");
  return 1;
}

// The larger of the two scale components across the axis.
float acrossAxis(vec3 s, int axis) { return std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]); }

std::unique_ptr<btCollisionShape> capsule(float radius, float segment, int axis) {
  switch (axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, segment);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, segment);
    default:
      return std::make_unique<btCapsuleShape>(radius, segment);
  }
}

BuiltShape capsuleShape(float radius, float height, int axis) {
  // The height includes both round caps, but Bullet wants only the segment between their centres:
  // radius 0.5 and height 2 leave 1. A height below the diameter gives 0, which makes a ball.
  float segment = std::max(0.0f, height - 2 * radius);
  BuiltShape out;
  out.shape = capsule(radius, segment, axis);
  out.containment = {Containment::Kind::Capsule, {}, radius, segment / 2, axis};
  return out;
}

BuiltShape hullShape(const std::vector<vec3>& vertices, vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounding box, which recalcLocalAabb then works out once for all
  // points.
  for (vec3 v : vertices) hull->addPoint(bt(v * scale), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  BuiltShape out;
  out.shape = std::move(hull);
  out.containment.kind = Containment::Kind::Hull;
  return out;
}

BuiltShape meshShape(const MeshCollider& m, const ShapeParams& params) {
  const std::string where = "MeshCollider on '" + m.object().path() + "'";
  if (m.vertices.empty()) {
    log::warning(where, ": the mesh has no vertices; it takes no part in physics");
    return {};
  }
  vec3 scale = m.transform().lossyScale();
  // Bullet's triangle mesh shape is meant for objects that do not move, so a mesh on a body takes
  // the hull path even when it is not marked convex.
  if (params.hull) {
    if (!m.convex) log::warning(where, ": a mesh on a body or used as a trigger must be convex; using its convex hull");
    return hullShape(m.vertices, scale);
  }
  if (m.triangles.size() % 3 != 0)
    log::warning(where, ": ", m.triangles.size(), " indices is not a whole number of triangles; the rest is skipped");
  auto mesh = std::make_unique<btTriangleMesh>();
  const int count = static_cast<int>(m.vertices.size());
  int skipped = 0;
  // Testing i + 2 keeps a partial triangle out and copes with an empty list: with 7 indices, i
  // takes 0 and 3, and index 6 is left over.
  for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) {
      ++skipped;
      continue;
    }
    mesh->addTriangle(bt(m.vertices[std::size_t(a)] * scale), bt(m.vertices[std::size_t(b)] * scale),
                      bt(m.vertices[std::size_t(c)] * scale), false);
  }
  if (skipped) log::warning(where, ": skipped ", skipped, " triangles with an index out of range");
  if (mesh->getNumTriangles() == 0) {
    log::warning(where, ": the mesh has no triangles; using the convex hull of its vertices");
    return hullShape(m.vertices, scale);
  }
  BuiltShape out;
  // The shape keeps a plain pointer to the triangle mesh, so BuiltShape carries both, and the mesh
  // must live as long as the shape is used.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  out.mesh = std::move(mesh);
  return out;  // an open or closed mesh never counts as containing a point
}

}  // namespace

vec3 shapeScale(const Collider& c) {
  vec3 s = c.transform().lossyScale();
  // A mirrored box, sphere or capsule is the same shape, so the sign is dropped; kept, it would
  // give negative sizes.
  return c.kind() == ColliderKind::Mesh ? s : glm::abs(s);
}

ShapeParams readShapeParams(const Collider& c, bool onBody, const vec3* knownScale) {
  ShapeParams s;
  s.kind = c.kind();
  s.scale = knownScale ? *knownScale : shapeScale(c);
  s.trigger = c.isTrigger && c.kind() != ColliderKind::Controller;
  switch (c.kind()) {
    case ColliderKind::Box:
      s.dims = static_cast<const BoxCollider&>(c).size;
      break;
    case ColliderKind::Sphere:
      s.dims = vec3(static_cast<const SphereCollider&>(c).radius, 0, 0);
      break;
    case ColliderKind::Capsule: {
      auto& k = static_cast<const CapsuleCollider&>(c);
      s.dims = vec3(k.radius, k.height, float(k.direction));
      break;
    }
    case ColliderKind::Controller: {
      auto& k = static_cast<const CharacterController&>(c);
      s.dims = vec3(k.radius, k.height, 1.0f);
      break;
    }
    case ColliderKind::Mesh: {
      auto& m = static_cast<const MeshCollider&>(c);
      s.hull = m.convex || onBody || s.trigger;
      s.vertexCount = m.vertices.size();
      s.indexCount = m.triangles.size();
      // The contents are not compared, only the counts, the buffer addresses and the edit count.
      // Writing a vertex in place leaves counts and addresses as they were, so such a change shows
      // only if editCount moves.
      s.vertexData = m.vertices.data();
      s.indexData = m.triangles.data();
      s.edits = m.editCount();
      break;
    }
  }
  return s;
}

bool sameShapeFields(const Collider& c, bool onBody, const ShapeParams& p) {
  const bool trigger = c.isTrigger && p.kind != ColliderKind::Controller;
  if (trigger != p.trigger) return false;
  switch (p.kind) {
    case ColliderKind::Box:
      return static_cast<const BoxCollider&>(c).size == p.dims;
    case ColliderKind::Sphere:
      return static_cast<const SphereCollider&>(c).radius == p.dims.x;
    case ColliderKind::Capsule: {
      auto& k = static_cast<const CapsuleCollider&>(c);
      return vec3(k.radius, k.height, float(k.direction)) == p.dims;
    }
    case ColliderKind::Controller: {
      auto& k = static_cast<const CharacterController&>(c);
      return vec3(k.radius, k.height, 1.0f) == p.dims;
    }
    case ColliderKind::Mesh:
      break;
  }
  // Meshes end up here. The stored scale is passed in, so a changed scale cannot make the result
  // differ.
  return readShapeParams(c, onBody, &p.scale) == p;
}

BuiltShape buildShape(const Collider& c, const ShapeParams& params) {
  switch (params.kind) {
    case ColliderKind::Box: {
      vec3 size{sane(params.dims.x, c, "size.x"), sane(params.dims.y, c, "size.y"), sane(params.dims.z, c, "size.z")};
      // Bullet takes half extents: size (2, 1, 4) at scale (1, 2, 1) gives (1, 1, 2).
      btVector3 half = bt(size * params.scale * 0.5f);
      BuiltShape out;
      out.shape = std::make_unique<btBoxShape>(half);
      out.containment = {Containment::Kind::Box, half, 0, 0, 1};
      return out;
    }
    case ColliderKind::Sphere: {
      float r = sane(params.dims.x, c, "radius") * std::max({params.scale.x, params.scale.y, params.scale.z});
      BuiltShape out;
      out.shape = std::make_unique<btSphereShape>(r);
      out.containment = {Containment::Kind::Sphere, {}, r, 0, 1};
      return out;
    }
    case ColliderKind::Capsule: {
      int axis = saneAxis(int(params.dims.z), c);
      // The radius follows the larger scale across the axis and the height the scale along it.
      // With axis 1, scale (2, 3, 1), radius 0.5 and height 2, r is 1 and h is 6, which leaves a
      // segment of 4.
      float r = sane(params.dims.x, c, "radius") * acrossAxis(params.scale, axis);
      float h = sane(params.dims.y, c, "height") * params.scale[axis];
      return capsuleShape(r, h, axis);
    }
    case ColliderKind::Controller: {
      CapsuleSize size = controllerCapsule(params);
      // capsuleShape takes the full height, so the caps are added back; it subtracts them again
      // and arrives at the same segment.
      return capsuleShape(size.radius, size.segment + 2 * size.radius, 1);
    }
    case ColliderKind::Mesh:
      return meshShape(static_cast<const MeshCollider&>(c), params);
  }
  return {};
}

CapsuleSize controllerCapsule(const ShapeParams& params) {
  // Controllers are raised to the minimum without a warning, and unlike in sane a negative value
  // is not flipped: -1 becomes 0.01.
  float r = std::max(params.dims.x, kSmallest) * acrossAxis(params.scale, 1);
  float h = std::max(params.dims.y, kSmallest) * params.scale.y;
  return {r, std::max(0.0f, h - 2 * r)};
}

bool Containment::contains(const btVector3& p, const btCollisionShape& shape) const {
  switch (kind) {
    case Kind::Never:
      return false;
    case Kind::Box:
      return std::abs(p.x()) < halfExtents.x() && std::abs(p.y()) < halfExtents.y() &&
             std::abs(p.z()) < halfExtents.z();
    case Kind::Sphere:
      return p.length2() < radius * radius;
    case Kind::Capsule: {
      btVector3 q = p;
      // Folds the point onto one half and takes off the segment, leaving the offset from the
      // nearest point of the segment. With halfSegment 0.5 and radius 0.5, a point 0.8 up the axis
      // leaves 0.3, and 0.09 < 0.25 is inside.
      q[axis] = std::max(0.0f, std::abs(q[axis]) - halfSegment);
      return q.length2() < radius * radius;
    }
    case Kind::Hull: {
      btGjkEpaSolver2::sResults r;
      btTransform identity = btTransform::getIdentity();
      // The point is tested as a sphere of radius 0, whose distance is negative inside the hull.
      // The cast holds because only hullShape sets this kind, with a convex shape.
      return btGjkEpaSolver2::SignedDistance(p, 0, static_cast<const btConvexShape*>(&shape), identity, r) < 0;
    }
  }
  return false;
}

}  // namespace engine::detail
